/*
 * Decides when each component's callbacks run, from creation to destruction. Awaken creates the
 * components of new trees, and Refresh then compares what a component's state should be with its
 * `live` flag and enables or disables it. A component that goes live for the first time waits in a
 * queue until RunStarts, which also enters it in the phase lists that RunPhase walks. DestroyLater
 * only notes a request, and RunDestruction carries it out once it is due.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/base/Faults.h"
#include "engine/base/Lists.h"
#include "engine/base/PerRun.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

struct Sentence {
    Ref<Component> component;
    double dueTime;
};

void Call(Component& component, void (Component::*callback)()) {
    Guarded([&] { (component.*callback)(); }, typeid(component));
}

}  // namespace

struct Lifecycle::State {
    ComponentList awaitingStart;
    /// Who is called in each phase, in the order of joining. Leaving makes a gap, closed at the next pass.
    std::array<std::vector<Component*>, Component::PhaseCount> phases;
    std::vector<Sentence> sentences;
};

Lifecycle::State& Lifecycle::Current() {
    static constinit PerRun<State> state;
    return *state;
}

void Lifecycle::Awaken(const std::vector<Ref<Transform>>& roots) {
    ComponentList activated;
    ComponentList components;
    for (const Ref<Transform>& root : roots) {
        // Collects the components whose object changed its activity, but calls none of them yet.
        SettleActivity(*root->object, activated);
        const ComponentList below = root->object->GetAllInChildren<Component>(Include::Inactive);
        components.insert(components.end(), below.begin(), below.end());
    }

    // Two passes over all the trees, the second for components that ask to be created last. Each
    // is checked again because an earlier callback may have destroyed it.
    for (const bool last : {false, true}) {
        for (const Ref<Component>& component : components) {
            if (component && component->CreatesLast() == last) Create(*component);
        }
    }
    // Enabling waits for the passes above, so that OnEnable can count on the other components
    // having been created.
    for (const Ref<Component>& component : activated) {
        if (component) Refresh(*component);
    }
}

void Lifecycle::Create(Component& component) {
    // The flag is set before the call, so OnCreate runs once even if it leads back here.
    if (!std::exchange(component.created, true)) Call(component, &Component::OnCreate);
}

void Lifecycle::Refresh(Component& component) {
    const bool live = component.created && !component.destroyed && component.enabled && component.object->active;
    // The new state is stored before the callback, so a nested call sees it. Calls that change
    // nothing end here, such as enabling a component on an inactive object.
    if (std::exchange(component.live, live) == live) return;

    if (!live) {
        // Leaves the lists before OnDisable, so no update follows it.
        for (int phase = 0; phase < Component::PhaseCount; ++phase) Leave(component, Component::Phase(phase));
    } else if (component.started) {
        Join(component);
    } else {
        // A component switched off and on again before its start is queued twice. RunStarts
        // ignores the second entry.
        Current().awaitingStart.emplace_back(&component);
    }
    Call(component, live ? &Component::OnEnable : &Component::OnDisable);
}

void Lifecycle::RefreshActivity(SceneObject& object) {
    if (object.IsTemplate()) return;
    ComponentList affected;
    // The whole tree is settled before any callback, so that callbacks see the final activity and
    // may change the tree.
    SettleActivity(object, affected);
    for (const Ref<Component>& component : affected) {
        if (component) Refresh(*component);
    }
}

void Lifecycle::SettleActivity(SceneObject& object, ComponentList& affected) {
    const Ref<Transform> parent = object.transform->Parent();
    const bool active = object.activeSelf && !object.dying && (!parent || parent->object->active);
    // An object whose activity stays the same ends the walk, as nothing changes below it.
    // Switching on a child under an inactive parent thus has no effect yet.
    if (std::exchange(object.active, active) == active) return;

    for (const auto& component : object.components) {
        // Routines stop when the object goes inactive. Disabling just the component leaves them
        // running.
        if (!active) component->StopRoutines();
        affected.emplace_back(component.get());
    }
    for (const Ref<Transform>& child : object.transform->Children()) SettleActivity(*child->object, affected);
}

void Lifecycle::RunStarts() {
    ComponentList& queue = Current().awaitingStart;
    // A start can add to the queue, so it is walked by index.
    for (std::size_t index = 0; index < queue.size(); ++index) {
        // A plain pointer, because a start that adds to the queue may move its entries.
        Component* const component = queue[index].Get();
        // `started` is set only on live components. One that is off by now is dropped, and Refresh
        // queues it again when it returns.
        if (!component || !component->live || std::exchange(component->started, true)) continue;
        // Joins before OnStart, so that a component which disables itself there is taken off the
        // lists again.
        Join(*component);
        Call(*component, &Component::OnStart);
    }
    queue.clear();
}

void Lifecycle::Join(Component& component) {
    for (int phase = 0; phase < Component::PhaseCount; ++phase) {
        if (!component.usesPhase[phase]) continue;
        auto& members = Current().phases[phase];
        component.placeInPhase[phase] = CountOf(members);
        members.push_back(&component);
    }
}

void Lifecycle::Leave(Component& component, Component::Phase phase) {
    const int place = std::exchange(component.placeInPhase[phase], Component::NotListed);
    // A gap keeps the other places valid and lets a pass that is under way go on undisturbed.
    if (place != Component::NotListed) Current().phases[phase][place] = nullptr;
}

void Lifecycle::NeverCall(Component& component, Component::Phase phase) {
    component.usesPhase[phase] = false;
    Leave(component, phase);
}

void Lifecycle::RunPhase(Component::Phase phase, void (Component::*callback)()) {
    auto& members = Current().phases[phase];
    // If B leaves A, B, C, the list is A, null, C until here, where C moves from place 2 to 1 and
    // must be told so.
    if (std::erase(members, nullptr) > 0) {
        for (int place = 0; place < CountOf(members); ++place) members[place]->placeInPhase[phase] = place;
    }
    // Those who join during the pass wait for the next one.
    for (std::size_t place = 0, count = members.size(); place < count; ++place) {
        // Read by index each time, since joining may move the list's storage. Finish has a
        // component leave through Refresh before it is buried, so plain pointers suffice.
        if (Component* const component = members[place]) Call(*component, callback);
    }
}

void Lifecycle::RunFixedUpdates() {
    RunPhase(Component::FixedUpdate, &Component::OnFixedUpdate);
}

void Lifecycle::RunUpdates() {
    RunPhase(Component::Update, &Component::OnUpdate);
}

void Lifecycle::RunLateUpdates() {
    RunPhase(Component::LateUpdate, &Component::OnLateUpdate);
}

void Lifecycle::DestroyLater(Ref<Component> component, float delay) {
    if (component->object->IsTemplate()) {
        throw std::logic_error("A template cannot be destroyed: " + component->object->Path());
    }
    // A negative delay counts as 0, which makes the component due at the next RunDestruction.
    Current().sentences.push_back({component, Time::Now() + std::max(0.0f, delay)});
}

void Lifecycle::DestroyTrees(const std::vector<Ref<Transform>>& roots) {
    // All roots are marked before any callback. A dying object cannot become active again,
    // whatever a callback sets.
    for (const Ref<Transform>& root : roots) root->object->dying = true;
    for (const Ref<Transform>& root : roots) {
        // Disables all the trees before the first OnDestroy in any of them.
        if (root) RefreshActivity(*root->object);
    }

    // The callbacks may add objects and components to the dying trees, which then die too.
    ComponentList doomed;
    // Repeats until a round finds no component left to destroy. Finish marks each one, so later
    // rounds pick up only newcomers.
    do {
        doomed.clear();
        for (const Ref<Transform>& root : roots) {
            if (root) CollectDoomed(*root->object, doomed);
        }
        for (const Ref<Component>& component : doomed) {
            if (component) Finish(*component);
        }
    } while (!doomed.empty());

    for (const Ref<Transform>& root : roots) {
        if (root) SceneGraph::Bury(*root->object);
    }
}

void Lifecycle::CollectDoomed(SceneObject& object, ComponentList& doomed) {
    object.dying = true;
    for (const auto& component : object.components) {
        if (!component->destroyed) doomed.emplace_back(component.get());
    }
    for (const Ref<Transform>& child : object.transform->Children()) CollectDoomed(*child->object, doomed);
}

void Lifecycle::Finish(Component& component) {
    // Marked first, so that no new routine can start and Refresh finds the component no longer
    // live. OnDisable therefore comes before OnDestroy, which is skipped for a component that was
    // never created.
    if (std::exchange(component.destroyed, true)) return;
    component.StopRoutines();
    Refresh(component);
    if (component.created) Call(component, &Component::OnDestroy);
}

// Frees memory at its end, so it must not be called from within a component's own method.
void Lifecycle::RunDestruction() {
    auto& sentences = Current().sentences;
    // Destroying can pass further sentences, so the list is walked by index.
    for (std::size_t index = 0; index < sentences.size(); ++index) {
        // Copied, because a further sentence may move the list's storage while this one is carried
        // out.
        const auto [component, dueTime] = sentences[index];
        if (!component || dueTime > Time::Now()) continue;
        // A sentence on a transform stands for its object and everything below it.
        if (component == component->transform) {
            DestroyTrees({component->transform});
        } else {
            Finish(*component);
            if (component) SceneGraph::Bury(*component);
        }
    }
    // Sentences that are not yet due stay for a later call, unless their component is already
    // gone.
    std::erase_if(sentences, [](const Sentence& sentence) { return !sentence.component; });
    SceneGraph::FreeBuried();
}

}  // namespace engine
