// Records as XML documents.
#include "platform/serialization/XmlRecord.h"

namespace Engine {
namespace {

// Does the pugixml work that needs no template parameter, beneath the typed readers and writers. A
// writing call starts with Begin, which hands back the document itself as parent for the root,
// then appends elements, sets their text and ends in ToText. A reading call starts with ParseRoot,
// which rejects malformed text or a wrong root name with SerializationError. The nodes passed
// around are handles into the caller's pugi::xml_document, so that document must outlive them.
constexpr const char* NIL_ATTRIBUTE = "xsi:nil";
constexpr const char* XSI_NAMESPACE = "http://www.w3.org/2001/XMLSchema-instance";

// Keeps white space and carriage returns inside values exactly as written.
constexpr unsigned PARSE_OPTIONS = (pugi::parse_default | pugi::parse_ws_pcdata) & ~pugi::parse_eol;

// Saving may hand over the output in several pieces, so each one is appended.
struct TextWriter : pugi::xml_writer {
    std::string text;
    void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
};

// XML 1.0 has no form for these control characters, not even as character references.
bool IsXmlChar(unsigned char c) {
    return c >= 0x20 || c == '\t' || c == '\n' || c == '\r';
}

}  // namespace

pugi::xml_node XmlRecord::Begin(pugi::xml_document& document) {
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    return document;
}

pugi::xml_node XmlRecord::AppendChild(pugi::xml_node parent, std::string_view name) {
    // A string_view need not end in a zero byte, which pugixml requires, hence the temporary
    // string; pugixml keeps its own copy of the name.
    return parent.append_child(std::string(name).c_str());
}

std::string XmlRecord::ToText(const pugi::xml_document& document) {
    TextWriter writer;
    document.save(writer, "  ", pugi::format_indent, pugi::encoding_utf8);
    return std::move(writer.text);
}

pugi::xml_node XmlRecord::ParseRoot(pugi::xml_document& document, std::string_view text,
                                    std::string_view rootName) {
    const pugi::xml_parse_result result =
        document.load_buffer(text.data(), text.size(), PARSE_OPTIONS, pugi::encoding_utf8);
    if (!result) {
        throw SerializationError(std::string("not an XML document (") + result.description() + " at offset " +
                                 std::to_string(result.offset) + ")");
    }
    // Picks the first element at the top level, so the XML declaration and comments before it are
    // passed over.
    const pugi::xml_node root = document.document_element();
    if (root.name() != rootName) {
        throw SerializationError("expected a " + std::string(rootName) + " document, found <" + root.name() +
                                 ">");
    }
    return root;
}

void XmlRecord::MarkNil(pugi::xml_node element) {
    // Declares the xsi prefix on the same element that uses it, so the marked element needs
    // nothing from its ancestors.
    element.append_attribute("xmlns:xsi") = XSI_NAMESPACE;
    element.append_attribute(NIL_ATTRIBUTE) = "true";
}

bool XmlRecord::IsNil(pugi::xml_node element) {
    return std::string_view(element.attribute(NIL_ATTRIBUTE).value()) == "true";
}

void XmlRecord::SetText(pugi::xml_node element, const std::string& text, std::string_view where) {
    for (const char c : text) {
        if (!IsXmlChar(static_cast<unsigned char>(c))) {
            throw SerializationError(std::string(where) +
                                     ": the text holds a control character XML cannot carry");
        }
    }
    // Empty text adds no text node; reading such an element yields "" again.
    if (!text.empty()) element.text().set(text.c_str());
}

}  // namespace Engine
