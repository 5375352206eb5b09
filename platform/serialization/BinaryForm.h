// A compact binary form of values (dictionaries above all): little-endian numbers, counted strings and
// containers, record fields in declaration order.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/serialization/FieldTable.h"
#include "platform/serialization/SerializationError.h"

namespace Engine {

// Writes a value as a tag followed by its raw contents, and reads it back by walking the same
// type. Put and Take choose a branch at compile time and call themselves for fields, items, keys
// and inner values, so nested types need no code of their own. The bytes hold no field names or
// types: both sides must use the same declaration, and each branch of Put needs its exact mirror
// in Take. Reading consumes one shared Reader from the front, and malformed input throws
// SerializationError.
class BinaryForm {
  public:
    // Every encoding starts with this tag, so that text of another kind fails clearly.
    static constexpr std::string_view MAGIC = "TRB1";

    template <class T>
    static std::string Encode(const T& value) {
        std::string bytes(MAGIC);
        Put(bytes, value);
        return bytes;
    }

    // T must be default constructible, since Take fills an existing value. A failure throws, so no
    // half-read value is returned.
    template <class T>
    static T Decode(std::string_view bytes) {
        if (!bytes.starts_with(MAGIC)) throw SerializationError("not a binary form (no TRB1 tag)");
        Reader reader{bytes.substr(MAGIC.size())};
        T value{};
        Take(reader, value);
        // Bytes left over mean the data was written from another type or has something appended.
        if (!reader.bytes.empty()) throw SerializationError("binary form with trailing bytes");
        return value;
    }

  private:
    // A view of the caller's bytes that shrinks from the front as parts are taken; it copies
    // nothing and must not outlive them.
    struct Reader {
        std::string_view bytes;

        std::string_view Next(std::size_t count) {
            // Tested first because substr would quietly return fewer bytes than asked for.
            if (count > bytes.size()) throw SerializationError("binary form ends too early");
            const std::string_view taken = bytes.substr(0, count);
            bytes.remove_prefix(count);
            return taken;
        }
    };

    // These traits let Put and Take recognise containers whatever their element, comparison, hash
    // or allocator types.
    template <class T>
    struct IsMap : std::false_type {};
    template <class K, class V, class C, class A>
    struct IsMap<std::map<K, V, C, A>> : std::true_type {};
    template <class K, class V, class H, class E, class A>
    struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};
    template <class T>
    struct IsVector : std::false_type {};
    template <class T, class A>
    struct IsVector<std::vector<T, A>> : std::true_type {};
    template <class T>
    struct IsOptional : std::false_type {};
    template <class T>
    struct IsOptional<std::optional<T>> : std::true_type {};

    // Lowest byte first whatever the machine's own order: the 32-bit value 0x01020304 is written
    // as 04 03 02 01.
    template <class U>
    static void PutUnsigned(std::string& bytes, U value) {
        for (std::size_t i = 0; i < sizeof(U); ++i)
            bytes.push_back(static_cast<char>(value >> (8 * i) & 0xff));
    }

    template <class U>
    static U TakeUnsigned(Reader& reader) {
        const std::string_view raw = reader.Next(sizeof(U));
        U value = 0;
        // Without the unsigned char cast, a byte from 0x80 up could be negative and set all higher
        // bits of the result.
        for (std::size_t i = 0; i < sizeof(U); ++i)
            value |= static_cast<U>(static_cast<unsigned char>(raw[i])) << (8 * i);
        return value;
    }

    static void PutCount(std::string& bytes, std::size_t count) {
        // Counts take four bytes on every platform; a larger one throws instead of being cut
        // short.
        if (count > UINT32_MAX) throw SerializationError("too many elements for the binary form");
        PutUnsigned(bytes, static_cast<std::uint32_t>(count));
    }

    // The order of branches matters: bool is also an integral type but has no unsigned
    // counterpart, so it must be caught before the last branch.
    template <class T>
    static void Put(std::string& bytes, const T& value) {
        if constexpr (Record<T>) {
            T::Fields().ForEach(value, [&](std::string_view, const auto& field) { Put(bytes, field); });
        } else if constexpr (std::is_same_v<T, std::string>) {
            PutCount(bytes, value.size());
            bytes.append(value);
        } else if constexpr (IsVector<T>::value) {
            PutCount(bytes, value.size());
            for (const auto& item : value) Put(bytes, item);
        } else if constexpr (IsMap<T>::value) {
            PutCount(bytes, value.size());
            // A std::map is written in key order, an unordered_map in its iteration order, so two
            // equal unordered maps may give different bytes.
            for (const auto& [key, item] : value) {
                Put(bytes, key);
                Put(bytes, item);
            }
        } else if constexpr (IsOptional<T>::value) {
            // An empty optional is the single byte 0; a filled one is 1 followed by its value.
            bytes.push_back(value ? 1 : 0);
            if (value) Put(bytes, *value);
        } else if constexpr (std::is_same_v<T, bool>) {
            bytes.push_back(value ? 1 : 0);
        } else if constexpr (std::is_enum_v<T>) {
            Put(bytes, static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (std::is_floating_point_v<T>) {
            using Bits = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;
            // Copying the bit pattern keeps negative zero, infinities and NaN as they are.
            PutUnsigned(bytes, std::bit_cast<Bits>(value));
        } else {
            static_assert(std::is_integral_v<T>, "no binary form for this type");
            // Negative numbers travel as two's complement in the type's own width: a 32-bit -1 is
            // four bytes of 0xFF.
            PutUnsigned(bytes, static_cast<std::make_unsigned_t<T>>(value));
        }
    }

    template <class T>
    static void Take(Reader& reader, T& value) {
        if constexpr (Record<T>) {
            T::Fields().ForEach(value, [&](std::string_view, auto& field) { Take(reader, field); });
        } else if constexpr (std::is_same_v<T, std::string>) {
            // Next checks the length against what is left before the string is made, and the text
            // is copied, so the result does not depend on the input buffer.
            value = std::string(reader.Next(TakeUnsigned<std::uint32_t>(reader)));
        } else if constexpr (IsVector<T>::value) {
            const std::uint32_t count = TakeUnsigned<std::uint32_t>(reader);
            value.clear();
            // The vector grows as items are read, with nothing reserved from the count, so a count
            // larger than the data ends in Next's error.
            for (std::uint32_t i = 0; i < count; ++i) {
                typename T::value_type item{};
                Take(reader, item);
                value.push_back(std::move(item));
            }
        } else if constexpr (IsMap<T>::value) {
            const std::uint32_t count = TakeUnsigned<std::uint32_t>(reader);
            value.clear();
            for (std::uint32_t i = 0; i < count; ++i) {
                typename T::key_type key{};
                typename T::mapped_type item{};
                Take(reader, key);
                Take(reader, item);
                // emplace leaves an existing entry alone and reports false; without the test a
                // repeated key would silently lose its later value.
                if (!value.emplace(std::move(key), std::move(item)).second) {
                    throw SerializationError("binary form with a repeated dictionary key");
                }
            }
        } else if constexpr (IsOptional<T>::value) {
            if (TakeFlag(reader)) {
                typename T::value_type inner{};
                Take(reader, inner);
                value = std::move(inner);
            } else {
                // A record field may have a filled optional as its default, so absence has to
                // clear it.
                value.reset();
            }
        } else if constexpr (std::is_same_v<T, bool>) {
            value = TakeFlag(reader);
        } else if constexpr (std::is_enum_v<T>) {
            std::underlying_type_t<T> number{};
            Take(reader, number);
            value = static_cast<T>(number);
        } else if constexpr (std::is_floating_point_v<T>) {
            using Bits = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;
            value = std::bit_cast<T>(TakeUnsigned<Bits>(reader));
        } else {
            // Repeats the check in Put, so a type that is only ever decoded gets the same clear
            // message.
            static_assert(std::is_integral_v<T>, "no binary form for this type");
            value = static_cast<T>(TakeUnsigned<std::make_unsigned_t<T>>(reader));
        }
    }

    // Serves both bool and the presence byte of an optional. Each state has one encoding, so a
    // byte of 2 is refused instead of being read as true.
    static bool TakeFlag(Reader& reader) {
        const char flag = reader.Next(1)[0];
        if (flag != 0 && flag != 1)
            throw SerializationError("binary form with a flag byte that is neither 0 nor 1");
        return flag == 1;
    }
};

}  // namespace Engine
