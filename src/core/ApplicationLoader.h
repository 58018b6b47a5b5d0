#pragma once

#include <memory>

#include "core/Prelude.h"

namespace brimhold {

class ISaveStore;

/// The application object. It stands in the first scene, starts the game once that scene is there, and runs the save
/// passes: at once when asked or when the player leaves, and spread over frames every five minutes of game time.
class ApplicationLoader : public Component {
public:
    /// A save of any other version is set aside, and the game starts afresh.
    static constexpr int SaveVersion = 2;

    /// Every persisting feature stores its record when this is raised.
    static inline StaticEvent<> SaveEvent;

    /// The two steps of start-up, which app/ fills in.
    static inline StaticEvent<> OnStartServices;
    static inline StaticEvent<> OnStartFirstLevel;

    static void SetSaveStore(std::unique_ptr<ISaveStore> store);

    /// Runs before any scene exists: sets the save aside and wipes the preferences unless they are of this version.
    static void CheckSave();
    /// The immediate pass: raises `SaveEvent` and writes the main file.
    static void CallSaveEvent();

    /// Whether `CheckSave` found no save of this version.
    static bool IsFirstLaunch();
    static bool IsLoaded();

private:
    bool CreatesLast() const override { return true; }
    void OnCreate() override;
    void RestartAutosave();
    Routine DelayedSave();

    ENGINE_COMPONENT(ApplicationLoader, Component, ())
};

}  // namespace brimhold
