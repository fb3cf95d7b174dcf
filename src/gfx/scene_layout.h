#pragma once
// Where the tiles of each scene stand on its picture. The pictures and their
// sheets are drawn for these places, and the scenes draw the frames at them:
// a position is the centre of a row's first 16 x 32 frame, the next frames of
// the row 16 pixels to the right.
#include <cstdint>

namespace vx::scene {

// 1, the title: the name strip of 18 frames rises from (24, 350) to y 70.
constexpr int16_t kTitleX = 24, kTitleStartY = 350, kTitleStep = -4, kTitleEndY = 70;
constexpr int16_t kTitleFrames = 18;
// 2, page one: two arrangements of the flock, each two rows of eleven frames.
constexpr int16_t kBirdsX = 112, kBirdsY = 40, kBirdsRow = 11;
// 3, page two: the flame under the balloon, four frames from the pose.
constexpr int16_t kFlameX = 144, kFlameY = 104;
// 4, page three: the two propellers.
constexpr int16_t kPropAX = 118, kPropBX = 214, kPropY = 84;
// 5, page four: three rows of twelve frames over the airliner.
constexpr int16_t kLinerX = 80, kLinerY = 72, kLinerCols = 12, kLinerRows = 3;
// 6, page five: the jet's exhaust, a 2 x 2 block.
constexpr int16_t kPlumeX = 152, kPlumeY = 100;
// 7, page six: the airliner's four groups relative to its x, and the window's pillars.
constexpr int16_t kJumboY = 72;
constexpr int16_t kJumboNoseDx = 0, kJumboCabinDx = 64, kJumboEngineDx = 32, kJumboFinDx = 80;
constexpr int16_t kJumboEngineDy = 32, kJumboFinDy = -32;
constexpr int16_t kPillarLeftX = 8, kPillarRightX = 312, kPillarTopY = 40;
constexpr int16_t kJumboWrapAt = -200, kJumboReenterX = 330;
// 8, the new aircraft: the mechanic.
constexpr int16_t kMechanicX = 166, kMechanicY = 96, kMechanicLastPose = 20;
// 9, the jungle strip: the aircraft crossing behind the two palm crowns.
constexpr int16_t kJunglePlaneY = 56, kJunglePlaneStartX = 60, kJunglePlaneEndX = 194;
constexpr int16_t kPalmAX = 94, kPalmBX = 230, kPalmTopY = 40;
// 10, the runway: one aircraft from each side and the fence posts at the edges.
constexpr int16_t kRunwayLeftY = 60, kRunwayLeftStartX = -100, kRunwayLeftStopX = 36;
constexpr int16_t kRunwayRightY = 64, kRunwayRightStartX = 400, kRunwayRightStopX = 240;
constexpr int16_t kFencePostFrame = 17, kFenceLeftX = 2, kFenceRightX = 312;
// 11, the departure hall: the board and the travellers.
constexpr int16_t kBoardX = 16, kBoardY = 24, kTravellersX = 208, kTravellersY = 96;
// 12-14: two rows of four frames from p and p + 8, the second row 32 lower.
constexpr int16_t kClerkX = 147, kClerkY = 24;
constexpr int16_t kFlareX = 208, kFlareY = 24;
constexpr int16_t kManagerX = 136, kManagerY = 24;

}  // namespace vx::scene
