#pragma once
// Readable type names ("skorvel::waterball::GameControl") for object names and log lines.
#include <string>
#include <typeinfo>

namespace skorvel::waterball {

std::string FullTypeName(const std::type_info& type);
// The name without its namespaces ("GameControl").
std::string ShortTypeName(const std::type_info& type);

template <class T>
const std::string& FullTypeName() {
    static const std::string name = FullTypeName(typeid(T));
    return name;
}

template <class T>
const std::string& ShortTypeName() {
    static const std::string name = ShortTypeName(typeid(T));
    return name;
}

}  // namespace skorvel::waterball
