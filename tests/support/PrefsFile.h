// Reads a prefs.sqlite3 file behind the store's back, through its own SQLite connection.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

namespace TestSupport {

// Opens a preferences database read-only and copies its contents into plain values. Reading all
// rows yields a map ordered by key, so two stores can be compared with one equality check; a
// single query returns just one text value. The reader owns its connection from construction to
// destruction and cannot be copied, which would close it twice.
struct PrefsRow {
    std::string kind;
    std::string storage;  // SQLite's typeof(value)
    std::string text;

    // Storage type takes part, so an integer 1 and a text "1" are different rows.
    bool operator==(const PrefsRow&) const = default;
};

class PrefsFile {
  public:
    explicit PrefsFile(const std::filesystem::path& file) {
        if (sqlite3_open_v2(file.c_str(), &_db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            // SQLite normally supplies a handle even when opening fails. The message is copied
            // before closing because it belongs to the handle, and the close is needed here
            // because a throwing constructor never reaches the destructor.
            std::string message = sqlite3_errmsg(_db);
            sqlite3_close(_db);
            throw std::runtime_error("cannot open " + file.string() + ": " + message);
        }
    }
    ~PrefsFile() { sqlite3_close(_db); }
    PrefsFile(const PrefsFile&) = delete;
    PrefsFile& operator=(const PrefsFile&) = delete;

    std::map<std::string, PrefsRow> Rows() const {
        std::map<std::string, PrefsRow> rows;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(_db, "SELECT key, kind, typeof(value), value FROM prefs", -1, &statement,
                               nullptr) != SQLITE_OK) {
            throw std::runtime_error(sqlite3_errmsg(_db));
        }
        while (sqlite3_step(statement) == SQLITE_ROW) {
            auto column = [&](int index) {
                const auto* text = sqlite3_column_text(statement, index);
                // SQL NULL comes back as a null pointer and becomes an empty string. The text is
                // copied because SQLite reuses its memory on the next step.
                return std::string(text != nullptr ? reinterpret_cast<const char*>(text) : "");
            };
            rows[column(0)] = {column(1), column(2), column(3)};
        }
        sqlite3_finalize(statement);
        return rows;
    }

    // The first column of the first row, as text.
    std::string Query(const std::string& sql) const {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(_db, sql.c_str(), -1, &statement, nullptr);
        // Stays empty when there is no row, so that looks the same as a NULL value.
        std::string value;
        if (sqlite3_step(statement) == SQLITE_ROW) {
            const auto* text = sqlite3_column_text(statement, 0);
            if (text != nullptr) value = reinterpret_cast<const char*>(text);
        }
        sqlite3_finalize(statement);
        return value;
    }

  private:
    sqlite3* _db = nullptr;
};

}  // namespace TestSupport
