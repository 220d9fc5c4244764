/*
 * Throws the exception for a null handle, naming the pointer type in its message.
 */
#include "engine/scene/Ref.h"

#include "engine/scene/TypeName.h"

namespace Engine {

void NullReference::Throw(const std::type_info& pointerType) {
    throw NullReference("the " + TypeName(pointerType) + " it needs is missing or has been destroyed");
}

}  // namespace Engine
