#pragma once
// How a back-end record declares its members: a static constexpr Fields() returning a tuple of
// Field{wire name, member}. The JSON form of such a record is RecordCodec.h's; a header that only
// declares records includes this one.
#include <string_view>

namespace KorvoFunctionApp {

template <class Owner, class Member>
struct Field {
    std::string_view name;
    Member Owner::*member;
};
template <class Owner, class Member>
Field(const char*, Member Owner::*) -> Field<Owner, Member>;

template <class T>
concept Record = requires {
    T::Fields();
};

}  // namespace KorvoFunctionApp
