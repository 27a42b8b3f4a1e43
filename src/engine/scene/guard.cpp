/*
 * Turns an exception that Guard caught into one error line with component type, object name and
 * message.
 */
#include "engine/scene/guard.h"

#include "engine/scene/object.h"
#include "engine/scene/type_name.h"
#include "platform/log.h"

namespace lf {

void ReportFault(const Component& component, const std::exception& fault) {
  LogError("{} on \"{}\": {}", TypeName(typeid(component)), component.object().name, fault.what());
}

}  // namespace lf
