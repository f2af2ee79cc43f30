/*
 * Demangles type names through the C++ ABI and cuts the short form from the full one, so both fall
 * back on the raw name if demangling fails.
 */
#include "games/waterball/framework/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace skorvel::waterball {

std::string FullTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its buffer with malloc, so free has to release it.
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                    std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(type.name());
}

std::string ShortTypeName(const std::type_info& type) {
    std::string full = FullTypeName(type);
    const size_t colon = full.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

}  // namespace skorvel::waterball
