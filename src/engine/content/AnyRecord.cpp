/*
 * Creates the default object of the type that content names, then reads the fields over it.
 */
#include "engine/content/AnyRecord.h"

namespace engine {

AnyRecord::AnyRecord(const ContentNode& name, const ContentNode& fields)
    : type(&TypeRegistry::Named(name)), record(type->create(), type->destroy) {
    type->read(record.get(), fields);
}

}  // namespace engine
