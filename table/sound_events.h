// The game's sound events, from the table's cushion and contact sounds up to the app's tunes:
// what TableHost::PlayEffect and the game's sound services are called with.
#pragma once

namespace table {

enum SoundEvent : int {
    IDSOUND_MOVE = 0,   // cushion contact
    IDSOUND_BELL = 1,   // ball contact, card animation
    IDSOUND_CHEER = 2,  // new game, end of a game
    IDSOUND_TOUCH = 3,  // aiming and placement
    IDSOUND_GOAL = 4,   // an allowed ball pocketed
    IDSOUND_SHOOT = 5,  // stroke
    IDSOUND_SHOOT2 = 6, // stroke
    IDSOUND_Point = 7,
    IDSOUND_Point2 = 8,
    IDSOUND_Goal2 = 9,
};

} // namespace table
