// The persisted fields of a record type, listed in declaration order as name + member (or static) pointer.
#pragma once

#include <concepts>
#include <cstddef>
#include <string_view>
#include <tuple>
#include <utility>

namespace Engine {

template <class Owner, class Value>
struct MemberField {
    using ValueType = Value;
    std::string_view name;
    Value Owner::*member;

    Value& Of(Owner& owner) const { return owner.*member; }
    const Value& Of(const Owner& owner) const { return owner.*member; }
};

// A static field belongs to no instance; Of() ignores the owner it is given.
template <class Value>
struct StaticField {
    using ValueType = Value;
    std::string_view name;
    Value* address;

    template <class Owner>
    Value& Of(const Owner&) const {
        return *address;
    }
    Value& Get() const { return *address; }
};

template <class Owner, class Value>
constexpr MemberField<Owner, Value> Field(std::string_view name, Value Owner::*member) {
    return {name, member};
}

template <class Value>
constexpr StaticField<Value> Field(std::string_view name, Value* address) {
    return {name, address};
}

// A record type opts in with `static constexpr auto Fields() { return Engine::FieldTable("Type", ...); }`.
template <class... Fields>
class FieldTable {
  public:
    constexpr explicit FieldTable(std::string_view typeName, Fields... fields)
        : _typeName(typeName), _fields(fields...) {}

    constexpr std::string_view TypeName() const { return _typeName; }
    static constexpr std::size_t Count() { return sizeof...(Fields); }

    // Calls visit(name, value&) for every field of owner, in declaration order.
    template <class Owner, class Visit>
    void ForEach(Owner& owner, Visit&& visit) const {
        std::apply([&](const auto&... field) { (visit(field.name, field.Of(owner)), ...); }, _fields);
    }

    // For tables made only of static fields.
    template <class Visit>
    void ForEachStatic(Visit&& visit) const {
        std::apply([&](const auto&... field) { (visit(field.name, field.Get()), ...); }, _fields);
    }

  private:
    std::string_view _typeName;
    std::tuple<Fields...> _fields;
};

template <class T>
concept Record = requires {
    { T::Fields().TypeName() } -> std::convertible_to<std::string_view>;
};

}  // namespace Engine
