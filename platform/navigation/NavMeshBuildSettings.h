// The agent a navigation surface is built for, and the voxel grain of the build.
#pragma once

namespace Engine {

struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.f;
    // The highest step an agent walks up.
    float agentClimb = 0.4f;
    // The steepest walkable slope, in degrees.
    float agentSlope = 45.f;
    // Cell width of the build; 0 takes a third of the agent radius.
    float voxelSize = 0.f;
    // Walkable islands smaller than this (square metres) are dropped.
    float minRegionArea = 2.f;
};

}  // namespace Engine
