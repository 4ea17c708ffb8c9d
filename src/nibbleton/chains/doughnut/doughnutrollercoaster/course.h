#pragma once

#include <array>

#include "nibbleton/toolkit/vocabulary.h"

namespace nibbleton::doughnut {

// The layout of the ride. Points are on the map: x runs along the track from its start, y up from the ground.

/// What lies in front of what on the map.
namespace depth {
inline constexpr int kLawn = 0, kGiant = 2, kDecoration = 3, kGround = 5, kPillar = 6, kTrack = 7,
                     kPavilion = 15;
inline constexpr int kTrain = 1000, kProp = 2000, kPickup = 100000;
}  // namespace depth

inline constexpr double kCourseWidth = 1024 * 17 * 1.15;

/// The origins of track pieces 1 to 31, and of the two copies of piece 32 that lie left of the start.
inline constexpr std::array<Vec2, 33> kMapPos{{
    {0, 0},           {1024, 118},      {2044.5, 310},    {2274, 545},      {3064.8, 545.1},
    {3247, 49},       {4081, 13},       {5101.0, 37.7},   {5159.1, 546.1},  {4572.8, 544.9},
    {4572, 42},       {5595, 47},       {6619, 228},      {7641.5, 414.8},  {7744.9, 547.9},
    {8663.3, 548.3},  {9134, 177.7},    {9681.1, 122.3},  {10702.9, 133.5}, {11725.1, 51.7},
    {12745.7, -73.4}, {13769, 26.5},    {14791.5, 50.6},  {15361.6, 551.7}, {15811.2, 568.1},
    {16833.4, 548.2}, {16872.6, 341.0}, {17855.4, 547.1}, {17855.0, 104.2}, {18877.9, 15.7},
    {19901.2, 16.8},  {-547.2, -0.3},   {-1091.3, -0.3},
}};

/// The pieces at which something happens.
namespace piece {
inline constexpr int kLoopUp = 8, kLoopTop = 9, kLoopDown = 11, kAfterLoop = 12, kLastCrest = 25,
                     kBuffer = 32;
inline constexpr std::array kUphill{3, 14};
inline constexpr std::array kDownhill{5, 6, 11, 16, 17, 25, 29};
inline constexpr std::array kLevel{12, 18, 26, 30};
}  // namespace piece

// Places of the front car's lower-left corner.

inline constexpr Vec2 kStart{450, 78};
/// The loop's boost ends in this stretch, in which the train cannot be slowed either.
inline constexpr double kCruiseFrom = 7450, kCruiseTo = 7550;
/// The hill's boost ends here at the latest, for a train that flies over the crest.
inline constexpr double kPastLastCrest = kMapPos[piece::kLastCrest].x;
inline constexpr double kFinish = 19712;
inline constexpr double kBelowCourse = -100;
/// Just above the stretches that are level enough to stand the whole train on.
inline constexpr std::array<Vec2, 5> kLandings{
    {{5620, 118}, {10230, 250}, {12640, 120}, {16350, 908}, {19650, 102}}};

struct BeadPlace {
  Vec2 at;
  double rotation;
};

inline constexpr std::array<BeadPlace, 31> kSugarPos{{
    {{1010, 225}, -15},      {{1260, 295}, -15},      {{1510, 300}, -15},      {{2060, 457}, -30},
    {{2310, 620}, -30},      {{2560, 780}, -30},      {{3145, 770}, -65},      {{3395, 600}, -65},
    {{3645, 400}, -65},      {{4680, 517}, -50},      {{4713, 668}, -50},      {{4811, 793}, -50},
    {{4947, 852}, -50},      {{5080, 882}, -50},      {{5212, 842}, -50},      {{5320, 779}, -50},
    {{5401, 668}, -50},      {{5444, 517}, -50},      {{6155, 250}, -15},      {{6365, 300}, -15},
    {{6615, 345}, -15},      {{7590, 520}, -30},      {{7790, 620}, -30},      {{7990, 720}, -30},
    {{16591.3, 866.1}, -15}, {{16778.6, 759.4}, -15}, {{16959.7, 649.5}, -15}, {{17147.1, 548.7}, -15},
    {{17375, 477}, -15},     {{17642, 510}, -15},     {{17921, 629}, -15},
}};

inline constexpr std::array<Vec2, 2> kSpeedBallPos{{{4528, 165}, {14650, 172}}};
inline constexpr Vec2 kCloudPos{8520, 850};
inline constexpr std::array<Vec2, 4> kFireworkPos{{{11858, 127}, {12248, 79}, {12638, 91}, {13032, 116}}};
inline constexpr std::array<Vec2, 12> kBalloonPos{{
    {9767.5, 266.9},
    {9875.1, 304.8},
    {9983.6, 266.3},
    {10077.0, 346.5},
    {10194.8, 319.0},
    {10309.9, 366.1},
    {10412.9, 315.4},
    {10521.3, 321.4},
    {10622.0, 265.9},
    {10723.6, 333.4},
    {10833.5, 385.9},
    {10945.2, 366.1},
}};

}  // namespace nibbleton::doughnut
