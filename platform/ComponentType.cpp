#include "platform/ComponentType.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace platform {

std::string DemangledTypeName(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Logs name the class as the scenes know it, without namespaces.
    if (auto colon = name.rfind("::"); colon != std::string::npos && name.find('<') == std::string::npos) {
        name.erase(0, colon + 2);
    }
    return name;
}

}  // namespace platform
