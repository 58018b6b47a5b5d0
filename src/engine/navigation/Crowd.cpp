#include "engine/navigation/Crowd.h"

#include <bit>

#include <glm/gtc/type_ptr.hpp>
#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourCrowd.h>

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// Detour visits every slot in every update, so a crowd starts small and doubles.
constexpr size_t SmallestCapacity = 32;
/// Sizes the cells in which Detour looks for neighbours.
constexpr float TypicalRadius = 0.5f;
constexpr float AgentHeight = 2;
constexpr float NeighbourRangeInRadii = 4;
/// Detour slows down all the way to the goal and would never quite get there.
constexpr float ArrivalDistance = 0.05f;
/// Less than this is rounding in the transform, not a move.
constexpr float Stillness = 1e-4f;

/// Few samples: a wrong dodge lasts one frame, and sampling is most of what a crowd costs.
void UseCoarseAvoidance(dtCrowd& crowd) {
    dtObstacleAvoidanceParams params = *crowd.getObstacleAvoidanceParams(0);
    params.velBias = 0.5f;
    params.horizTime = 1;
    params.adaptiveDivs = 5;
    params.adaptiveRings = 2;
    params.adaptiveDepth = 1;
    crowd.setObstacleAvoidanceParams(0, &params);
}

bool IsWalking(const dtCrowdAgent& walker) {
    return walker.targetState != DT_CROWDAGENT_TARGET_NONE;
}

dtCrowdAgentParams ParamsOf(NavAgent& agent) {
    return {.radius = agent.radius,
            .height = AgentHeight,
            .maxAcceleration = agent.acceleration,
            .maxSpeed = std::max(agent.speed, 0.f),
            .collisionQueryRange = agent.radius * NeighbourRangeInRadii,
            .userData = &agent};
}

void Halt(dtCrowdAgent& walker) {
    walker.targetState = DT_CROWDAGENT_TARGET_NONE;
    walker.targetRef = 0;
    dtVset(walker.vel, 0, 0, 0);
    dtVset(walker.dvel, 0, 0, 0);
}

void Teleport(dtCrowdAgent& walker, const NavMesh::Place& place) {
    walker.state = DT_CROWDAGENT_STATE_WALKING;
    walker.corridor.reset(place.polygon, &place.point.x);
    dtVcopy(walker.npos, &place.point.x);
}

/// Hands over a finished route; Detour's own queue would keep the agent waiting for some frames.
void Follow(dtCrowdAgent& walker, const NavMesh::Route& route) {
    walker.corridor.setCorridor(&route.end.x, route.polygons.data(), int(route.polygons.size()));
    walker.targetState = DT_CROWDAGENT_TARGET_VALID;
    walker.targetRef = route.polygons.back();
    dtVcopy(walker.targetPos, &route.end.x);
}

void TurnTowards(Transform& transform, Vec3 heading, float maxDegrees) {
    if (SquaredLength(Flat(heading)) < Stillness) return;
    const float yaw = YawOf(transform.Forward());
    transform.SetRotation(FromYaw(yaw + std::clamp(DeltaAngle(yaw, YawOf(heading)), -maxDegrees, maxDegrees)));
}

}  // namespace

Crowd::Crowd() = default;
Crowd::~Crowd() = default;

void Crowd::Remove(const NavAgent& agent) {
    const auto member = std::ranges::find(members, &agent, &Member::agent);
    if (member == members.end()) return;
    if (detour && member->slot) detour->removeAgent(*member->slot);
    members.erase(member);
}

void Crowd::SetMesh(NavMesh* inForce) {
    mesh = inForce;
    detour.reset();
}

void Crowd::Update(float deltaTime) {
    if (!mesh || members.empty()) return;
    EnsureRoom();
    for (Member& member : members) Prepare(member, deltaTime);
    detour->update(deltaTime, nullptr);
    for (Member& member : members) Apply(member, deltaTime);
}

void Crowd::EnsureRoom() {
    if (detour && members.size() <= size_t(detour->getAgentCount())) return;
    for (Member& member : members) member.slot.reset();

    auto crowd = std::make_unique<dtCrowd>();
    const size_t capacity = std::max(SmallestCapacity, std::bit_ceil(members.size()));
    if (!crowd->init(int(capacity), TypicalRadius, &mesh->Detour())) throw std::bad_alloc();
    UseCoarseAvoidance(*crowd);
    detour = std::move(crowd);
}

void Crowd::Prepare(Member& member, float deltaTime) {
    NavAgent& agent = *member.agent;
    const dtCrowdAgentParams params = ParamsOf(agent);
    const Vec3 position = agent.transform->Position();
    const bool displaced = !member.slot || SquaredDistance(position, member.position) > Stillness * Stillness;
    if (!member.slot) member.slot = detour->addAgent(&position.x, &params);

    dtCrowdAgent& walker = *detour->getEditableAgent(*member.slot);
    walker.params = params;
    if (displaced) {
        Teleport(walker, mesh->Nearest(position));
        dtVcopy(walker.vel, &agent.velocity.x);
        agent.needsRoute = true;
    }
    member.position = glm::make_vec3(walker.npos);
    Steer(member, walker, deltaTime);
}

void Crowd::Steer(Member& member, dtCrowdAgent& walker, float deltaTime) {
    NavAgent& agent = *member.agent;
    if (!agent.destination || agent.isStopped || agent.speed <= 0) {
        member.sidestep = {};
        return Halt(walker);
    }
    if (std::exchange(agent.needsRoute, false) || walker.targetState != DT_CROWDAGENT_TARGET_VALID)
        Follow(walker, mesh->FindRoute({walker.corridor.getFirstPoly(), member.position}, *agent.destination));

    const Vec3 toGoal = glm::make_vec3(walker.targetPos) - member.position;
    const float distance = Length(toGoal);
    if (distance <= std::max(agent.stoppingDistance, ArrivalDistance)) {
        agent.destination.reset();
        return Halt(walker);
    }
    // Never so fast that it cannot brake in time, or that a long frame carries it past the goal.
    walker.params.maxSpeed = std::min({agent.speed, std::sqrt(agent.acceleration * distance), distance / deltaTime});

    // Alone, an agent has nothing to dodge: its route already keeps it on the mesh.
    if (walker.nneis == 0) return;
    walker.params.updateFlags = DT_CROWD_OBSTACLE_AVOIDANCE;
    // Nor is there a way round someone who stands on the goal.
    if (distance < walker.params.collisionQueryRange) return;

    const float pace = Length(agent.velocity) / walker.params.maxSpeed;
    if (const auto aside = member.sidestep.Advance(deltaTime, pace, toGoal, Crowding(walker))) {
        const Vec3 velocity = *aside * walker.params.maxSpeed;
        detour->requestMoveVelocity(*member.slot, &velocity.x);
    }
}

Vec3 Crowd::Crowding(const dtCrowdAgent& walker) const {
    Vec3 sum;
    for (const dtCrowdNeighbour& neighbour : std::span(walker.neis, walker.nneis))
        sum += glm::make_vec3(detour->getAgent(neighbour.idx)->npos) - glm::make_vec3(walker.npos);
    return sum;
}

/// Detour knows no priorities and parts overlapping agents evenly, so the shove is taken back afterwards.
bool Crowd::HoldsGround(const NavAgent& agent, const dtCrowdAgent& walker) const {
    return !IsWalking(walker) &&
           std::ranges::any_of(std::span(walker.neis, walker.nneis), [&](const dtCrowdNeighbour& neighbour) {
               const auto& other = *static_cast<const NavAgent*>(detour->getAgent(neighbour.idx)->params.userData);
               const float reach = agent.radius + other.radius + ArrivalDistance;
               return other.avoidancePriority > agent.avoidancePriority && neighbour.dist < reach * reach;
           });
}

void Crowd::Apply(Member& member, float deltaTime) {
    NavAgent& agent = *member.agent;
    dtCrowdAgent& walker = *detour->getEditableAgent(*member.slot);
    if (glm::make_vec3(walker.npos) != member.position && HoldsGround(agent, walker))
        Teleport(walker, mesh->Nearest(member.position));

    const Vec3 before = std::exchange(member.position, glm::make_vec3(walker.npos));
    agent.velocity = IsWalking(walker) ? (member.position - before) / deltaTime : Vec3{};

    Transform& transform = *agent.transform;
    if (transform.Position() != member.position) transform.SetPosition(member.position);
    // Half the heading is where it wants to go, so that a jostled agent does not twitch.
    if (IsWalking(walker))
        TurnTowards(transform, agent.velocity + glm::make_vec3(walker.dvel), agent.turnSpeed * deltaTime);
}

}  // namespace engine
