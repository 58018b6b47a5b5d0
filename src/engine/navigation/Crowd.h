#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/navigation/Sidestep.h"

class dtCrowd;
struct dtCrowdAgent;

namespace engine {

class NavAgent;
class NavMesh;

/// Walks the enabled agents with a Detour crowd. The components and their transforms stay the truth, so Detour's side
/// can be thrown away whenever the mesh changes or the crowd outgrows it.
class Crowd {
public:
    Crowd();
    ~Crowd();

    void Add(NavAgent& agent) { members.push_back({&agent}); }
    void Remove(const NavAgent& agent);
    void SetMesh(NavMesh* inForce);

    void Update(float deltaTime);

private:
    struct Member {
        NavAgent* agent;
        /// Its index in Detour's crowd. An agent gets one at its first update, when its owner has placed it.
        std::optional<int> slot;
        /// Where the crowd last left it; anything else in its transform was written from outside.
        Vec3 position;
        Sidestep sidestep;
    };

    void EnsureRoom();
    void Prepare(Member& member, float deltaTime);
    void Steer(Member& member, dtCrowdAgent& walker, float deltaTime);
    Vec3 Crowding(const dtCrowdAgent& walker) const;
    bool HoldsGround(const NavAgent& agent, const dtCrowdAgent& walker) const;
    void Apply(Member& member, float deltaTime);

    std::vector<Member> members;
    NavMesh* mesh = nullptr;
    std::unique_ptr<dtCrowd> detour;
};

}  // namespace engine
