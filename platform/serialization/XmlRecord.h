// Records as XML documents: the root named after the type, one child element per field in declaration order.
#pragma once

#include <pugixml.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/serialization/EnumNames.h"
#include "platform/serialization/FieldTable.h"
#include "platform/serialization/ScalarText.h"
#include "platform/serialization/SerializationError.h"

namespace Engine {

// Fields may be scalars, strings, records, std::vector of those, and std::optional / std::unique_ptr of
// those, which are left out while empty. Reading matches elements by name, ignores unknown ones and keeps
// the constructor's value for missing ones. Failures throw SerializationError.
class XmlRecord {
  public:
    template <Record T>
    static std::string Write(const T& record) {
        pugi::xml_document document;
        // The type name serves twice: as the root element and as the start of the path in error
        // messages, which grows to "Type.field" further down.
        WriteValue(AppendChild(Begin(document), T::Fields().TypeName()), record, T::Fields().TypeName());
        return ToText(document);
    }

    template <Record T>
    static T Read(std::string_view text) {
        pugi::xml_document document;
        const pugi::xml_node root = ParseRoot(document, text, T::Fields().TypeName());
        // Starts from a value-initialized record, because ReadValue touches only the fields whose
        // elements are present.
        T record{};
        ReadValue(root, record, std::string(T::Fields().TypeName()));
        return record;
    }

    // A list is a document whose root ("ArrayOfInt", "ArrayOfHXAppData", ...) holds one element per item.
    template <class T>
    static std::string WriteList(const std::vector<T>& items) {
        pugi::xml_document document;
        const std::string rootName = ListName<T>();
        WriteValue(AppendChild(Begin(document), rootName), items, rootName);
        return ToText(document);
    }

    template <class T>
    static std::vector<T> ReadList(std::string_view text) {
        pugi::xml_document document;
        const std::string rootName = ListName<T>();
        std::vector<T> items;
        // The nil mark is not looked at here, so a null array's document, whose root has no items,
        // reads as an empty list. ReadArray is the one that tells them apart.
        ReadValue(ParseRoot(document, text, rootName), items, rootName);
        return items;
    }

    // An array is a list that may be null; a null one is written as an empty root marked nil.
    template <class T>
    static std::string WriteArray(const std::optional<std::vector<T>>& items) {
        // An empty but present vector goes through WriteList and gets a root without the nil mark,
        // so it reads back as an empty list and not as null.
        if (items) return WriteList(*items);
        pugi::xml_document document;
        MarkNil(AppendChild(Begin(document), ListName<T>()));
        return ToText(document);
    }

    template <class T>
    static std::optional<std::vector<T>> ReadArray(std::string_view text) {
        pugi::xml_document document;
        const std::string rootName = ListName<T>();
        const pugi::xml_node root = ParseRoot(document, text, rootName);
        // Must come before the items are read: a nil root has none, and would otherwise come back
        // as an empty vector.
        if (IsNil(root)) return std::nullopt;
        std::vector<T> items;
        ReadValue(root, items, rootName);
        return items;
    }

    // The element name of one item of type T in a list.
    template <class T>
    static std::string ItemName() {
        if constexpr (Record<T>) {
            return std::string(T::Fields().TypeName());
        } else if constexpr (NamedEnum<T>) {
            return std::string(EnumTypeName<T>());
        } else if constexpr (IsVector<T>::value) {
            // A nested list is named as a list in its own right: each item of a vector of int
            // vectors is an "ArrayOfInt" element, and the root is "ArrayOfArrayOfInt".
            return ListName<typename T::value_type>();
        } else {
            return ScalarItemName<T>();
        }
    }

    template <class T>
    static std::string ListName() {
        std::string item = ItemName<T>();
        // Capitalizes an ASCII first letter only, independent of locale: "int" gives "ArrayOfInt",
        // while a name that already starts with a capital is kept.
        if (!item.empty() && item[0] >= 'a' && item[0] <= 'z')
            item[0] = static_cast<char>(item[0] - 'a' + 'A');
        return "ArrayOf" + item;
    }

  private:
    template <class T>
    struct IsVector : std::false_type {};
    template <class T, class A>
    struct IsVector<std::vector<T, A>> : std::true_type {};
    // Marks the types whose empty state means "no element". WriteField and ReadField unwrap them;
    // WriteValue and ReadValue have no branch for them.
    template <class T>
    struct IsNullable : std::false_type {};
    template <class T>
    struct IsNullable<std::optional<T>> : std::true_type {};
    template <class T, class D>
    struct IsNullable<std::unique_ptr<T, D>> : std::true_type {};

    static pugi::xml_node Begin(pugi::xml_document& document);
    static pugi::xml_node AppendChild(pugi::xml_node parent, std::string_view name);
    static std::string ToText(const pugi::xml_document& document);
    static pugi::xml_node ParseRoot(pugi::xml_document& document, std::string_view text,
                                    std::string_view rootName);
    static void MarkNil(pugi::xml_node element);
    static bool IsNil(pugi::xml_node element);
    static void SetText(pugi::xml_node element, const std::string& text, std::string_view where);

    // Integer names follow signedness and size, not the C++ type, so two types of equal width
    // share one name: any signed 4-byte integer is "int". The bool test has to come first, since
    // bool is an unsigned arithmetic type and would otherwise be named by its size. Changing a
    // name here changes the stored format, because ReadValue finds list items by it.
    template <class T>
    static std::string ScalarItemName() {
        if constexpr (std::is_same_v<T, bool>)
            return "boolean";
        else if constexpr (std::is_same_v<T, std::string>)
            return "string";
        else if constexpr (std::is_same_v<T, float>)
            return "float";
        else if constexpr (std::is_same_v<T, double>)
            return "double";
        else if constexpr (std::is_signed_v<T>)
            return sizeof(T) == 1 ? "byte" : sizeof(T) == 2 ? "short" : sizeof(T) == 4 ? "int" : "long";
        else
            return sizeof(T) == 1   ? "unsignedByte"
                   : sizeof(T) == 2 ? "unsignedShort"
                   : sizeof(T) == 4 ? "unsignedInt"
                                    : "unsignedLong";
    }

    // Fills an element that the caller has already appended. Records recurse through WriteField
    // for each field, vectors recurse for each item, and scalars end the recursion as text. The
    // where path only feeds error messages; items add nothing to it, so an error inside a list
    // names the field but not the position.
    template <class T>
    static void WriteValue(pugi::xml_node element, const T& value, std::string_view where) {
        if constexpr (Record<T>) {
            T::Fields().ForEach(value, [&](std::string_view name, const auto& field) {
                WriteField(element, name, field, std::string(where) + "." + std::string(name));
            });
        } else if constexpr (IsVector<T>::value) {
            using Item = typename T::value_type;
            static_assert(!IsNullable<Item>::value, "list items cannot be null");
            const std::string itemName = ItemName<Item>();
            // Items sit directly under the field's element: a field "scores" holding 3 and 5
            // becomes scores with two "int" children.
            for (const Item& item : value) WriteValue(AppendChild(element, itemName), item, where);
        } else {
            static_assert(Scalar<T>, "no XML form for this field type");
            const std::optional<std::string> text = ScalarText::Format(value);
            // Format returns nothing only for enumerations, so this message fits every case that
            // gets here.
            if (!text) throw SerializationError(std::string(where) + ": an enumeration value without a name");
            SetText(element, *text, where);
        }
    }

    template <class T>
    static void WriteField(pugi::xml_node parent, std::string_view name, const T& value,
                           std::string_view where) {
        if constexpr (IsNullable<T>::value) {
            // The element is appended only after the last wrapper is opened, so an empty value
            // leaves no trace in the parent. Nested wrappers are peeled one per call, and an empty
            // one at any depth omits the element.
            if (value) WriteField(parent, name, *value, where);
        } else {
            WriteValue(AppendChild(parent, name), value, where);
        }
    }

    template <class T>
    static void ReadValue(pugi::xml_node element, T& value, const std::string& where) {
        if constexpr (Record<T>) {
            T::Fields().ForEach(value, [&](std::string_view name, auto& field) {
                // Looks up by field name, so the order of elements in the text does not matter;
                // when a name occurs twice, the first element wins.
                const pugi::xml_node child = element.child(std::string(name).c_str());
                if (child) ReadField(child, field, where + "." + std::string(name));
            });
        } else if constexpr (IsVector<T>::value) {
            using Item = typename T::value_type;
            // Collects into a fresh vector, so the stored items replace those set by the
            // constructor instead of adding to them, and a failing item leaves value unchanged. An
            // element without items gives an empty vector.
            T items;
            const std::string itemName = ItemName<Item>();
            // Children with another name are skipped, among them the white space between elements,
            // which the parse options keep as text nodes.
            for (const pugi::xml_node child : element.children(itemName.c_str())) {
                Item item{};
                ReadValue(child, item, where);
                items.push_back(std::move(item));
            }
            value = std::move(items);
        } else {
            // Gives "" and not null when the element has no text. That is a valid string, but for
            // a number, boolean or enumeration it normally fails to parse and throws below.
            const char* text = element.text().get();
            std::optional<T> parsed = ScalarText::Parse<T>(text);
            if (!parsed) {
                throw SerializationError(where + ": \"" + text + "\" is not a " + ItemName<T>());
            }
            value = std::move(*parsed);
        }
    }

    // Called only for an element that exists, so a nullable field always ends up filled: an empty
    // element for an optional string gives a present "", not an empty optional.
    template <class T>
    static void ReadField(pugi::xml_node element, T& field, const std::string& where) {
        if constexpr (IsNullable<T>::value) {
            using Inner = std::remove_cvref_t<decltype(*field)>;
            if constexpr (std::is_same_v<T, std::optional<Inner>>) {
                // The inner value is read completely before it is assigned, so the field keeps its
                // former value if reading throws. The recursion uses the same element, which
                // mirrors how WriteField peels nested wrappers.
                Inner inner{};
                ReadField(element, inner, where);
                field = std::move(inner);
            } else {
                auto inner = std::make_unique<Inner>();
                ReadField(element, *inner, where);
                field = std::move(inner);
            }
        } else {
            ReadValue(element, field, where);
        }
    }
};

}  // namespace Engine
