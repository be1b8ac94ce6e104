#pragma once
// Fixed names and colours of the fighters' colouring (SetColour) and of their outline and joint
// sprites: the body parts in colour-code order, the joints and the team colours.
#include <string_view>

#include "platform/runtime/math.hpp"

namespace core::colour_settings {

constexpr int kPartCount = 11;   // one colour-code character per body part
constexpr int kJointCount = 11;  // joint sprites per fighter

// The fighter's body parts, by object name, in colour-code order: character k colours part k.
constexpr std::string_view kPartNames[kPartCount] = {
    "Tete",    // 0 head
    "Bras1",   // 1 front upper arm
    "Main1",   // 2 front forearm
    "Corps",   // 3 torso
    "Bassin",  // 4 pelvis
    "Jambe1",  // 5 front thigh
    "Pied1",   // 6 front shin
    "Bras2",   // 7 back upper arm
    "Main2",   // 8 back forearm
    "Jambe2",  // 9 back thigh
    "Pied2",   // 10 back shin
};

// Joint k takes the colour of part kJointSource[k] once the parts are coloured.
constexpr int kJointSource[kJointCount] = {1, 2, 7, 8, 9, 10, 3, 4, 5, 6, 3};

// Object names of the joint sprites, in joint order; each sits on its source part.
constexpr std::string_view kJointNames[kJointCount] = {
    "ArtEpaule1", "ArtCoude1", "ArtEpaule2", "ArtCoude2", "ArtHanche2", "ArtGenou2",
    "ArtCou",     "ArtTaille", "ArtHanche1", "ArtGenou1", "ArtPoitrine"};

// Object name of a part's outline (the child carrying the Articulation marker).
constexpr std::string_view kOutlineName = "Contour";

// One colour per team: blue, red, green, purple (the slots' default codes use the same ones).
constexpr platform::Color kTeamColors[4] = {
    {0.0f, 0.5f, 1.0f, 1.0f}, {1.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 0.0f, 1.0f}, {0.5f, 0.0f, 1.0f, 1.0f}};

}  // namespace core::colour_settings
