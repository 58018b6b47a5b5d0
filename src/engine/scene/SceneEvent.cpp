/*
 * Reads bindings from content and turns them into calls of registered operations. The constructor
 * checks that the target has the right component and that the argument's type fits. Call relies on
 * this, because it hands the argument on as an untyped pointer.
 */
#include "engine/scene/SceneEvent.h"

#include <fmt/format.h>

#include "engine/base/Strings.h"

namespace engine {

std::vector<EventBinding> EventBinding::ReadAll(const ContentNode& node, const std::type_info* eventArgument) {
    if (node.IsText() || node.IsMap()) return {EventBinding(node, eventArgument)};
    std::vector<EventBinding> bindings;
    for (const ContentNode& item : node.Items()) bindings.push_back({item, eventArgument});
    return bindings;
}

EventBinding::EventBinding(const ContentNode& node, const std::type_info* eventArgument) {
    if (!node.IsText()) node.AllowOnly({"call", "on", "with"});
    const auto option = [&](std::string_view name) { return node.IsText() ? nullptr : node.Find(name); };
    operation = &Operation::Named(node.IsText() ? node : node.Require("call"));

    const ContentNode* const on = option("on");
    if (operation->findTarget) {
        // Without 'on', a node with the text "." stands for the holder, so reading such a binding
        // needs an open ReadScope.
        target = &References::FindObject(on ? *on : ContentNode(ContentNode::Kind::Text, node.Where(), "."));
        if (!operation->findTarget(*target)) {
            node.Fail(fmt::format("{} has no component for {}", target->Path(), operation->name));
        }
    } else if (on) {
        on->Fail(fmt::format("{} is static", operation->name));
    }

    const TypeInfo* const argument = operation->argument;
    if (const ContentNode* with = option("with")) {
        if (!argument) with->Fail(fmt::format("{} takes no argument", operation->name));
        // The deleter is stored with the pointer, because a void pointer alone does not tell how
        // to destroy the value.
        constant = std::shared_ptr<void>(argument->create(), argument->destroy);
        argument->read(constant.get(), *with);
    } else if (argument && (!eventArgument || *eventArgument != *argument->id)) {
        // Types must match exactly, as nothing converts the value: an event that sends an int
        // cannot feed an operation that takes a float.
        node.Fail(fmt::format("{} needs a {} under 'with'", operation->name, TypeName(*argument->id)));
    }
}

EventBinding EventBinding::Copy() const {
    EventBinding copy = *this;
    // Within a CopyScope, a target that is being copied too is replaced by its twin.
    CopyContent(copy.target, target);
    if (constant) {
        // The plain copy above shares the constant with the original, so the new binding gets a
        // value of its own.
        const TypeInfo& argument = *operation->argument;
        copy.constant = std::shared_ptr<void>(argument.create(), argument.destroy);
        argument.copy(copy.constant.get(), constant.get());
    }
    return copy;
}

void EventBinding::Call(const void* eventArgument) const {
    // The owner is looked up at each call and not stored. A null result skips the call, except for
    // a static operation, which has no owner.
    void* const owner = operation->findTarget && target ? operation->findTarget(*target) : nullptr;
    if (owner || !operation->findTarget) operation->call(owner, constant ? constant.get() : eventArgument);
}

}  // namespace engine
