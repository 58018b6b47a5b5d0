#include "engine/scene/Operation.h"

#include <unordered_map>

namespace engine {
namespace {

// Filled during static initialisation, and the same for every run.
std::unordered_map<std::string_view, Operation>& Operations() {
    static std::unordered_map<std::string_view, Operation> operations;
    return operations;
}

}  // namespace

bool Operation::Register(const Operation& operation) {
    Operations().emplace(operation.name, operation);
    return true;
}

const Operation& Operation::Named(const ContentNode& name) {
    const auto operation = Operations().find(name.Text());
    if (operation == Operations().end()) name.Fail("unknown operation '" + name.Text() + "'");
    return operation->second;
}

}  // namespace engine
