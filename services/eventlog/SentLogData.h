// Every event name sent so far on this device, in the order first sent; stored as {"_sentLogs":[...]}.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace HXUL::Scripts::Log::EventLog {

class SentLogData {
  public:
    // Reads "EL_SentLogs"; a text that is not that JSON shape is kept aside under another key, with one
    // error line, and the list starts empty.
    static SentLogData Load();

    bool Contains(std::string_view name) const;
    // False when the name was already there.
    bool Add(std::string name);
    // Writes the whole list under "EL_SentLogs" and flushes the store.
    void Save() const;
    std::string ToJson() const;
    const std::vector<std::string>& SentLogs() const { return _sentLogs; }

  private:
    std::vector<std::string> _sentLogs;
};

}  // namespace HXUL::Scripts::Log::EventLog
