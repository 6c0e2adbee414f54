#include "platform/ComponentType.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <vector>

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

namespace {

// In the C++ ABI this toolchain uses, a class whose only base is public and
// non-virtual is described by a __si_class_type_info, any other class with
// bases by a __vmi_class_type_info listing them with their access.
void AddPublicClasses(const std::type_info& type, std::vector<const std::type_info*>& out) {
    out.push_back(&type);
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
        AddPublicClasses(*single->__base_type, out);
    } else if (const auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(&type)) {
        for (unsigned int i = 0; i < multiple->__base_count; ++i) {
            const abi::__base_class_type_info& base = multiple->__base_info[i];
            if (base.__is_public_p()) AddPublicClasses(*base.__base_type, out);
        }
    }
}

}  // namespace

std::vector<const std::type_info*> PublicClassesOf(const std::type_info& type) {
    std::vector<const std::type_info*> classes;
    AddPublicClasses(type, classes);
    return classes;
}

}  // namespace platform
