#pragma once
// Names every activity shares with the builders that make its content: the speech bubble's
// clips, a speaker's face clips, the paper dolls' body clip, and the sounds the skeleton and
// its patterns play. The builders write these names; the scenes and tests read them here.

namespace assets::manifest {

namespace clip {
// A speech bubble's own timeline.
inline constexpr const char* PopUpcome = "PopUpcome";    // pops in and rests open
inline constexpr const char* PopUpOut = "PopUpOut";      // shrinks away and rests hidden
inline constexpr const char* ChangeText = "ChangeText";  // the first content gives way
// A speaker's face timeline.
inline constexpr const char* PopUpeye = "PopUpeye";  // the face lights up as a bubble comes
inline constexpr const char* lipAni = "lipAni";      // talking, looped
inline constexpr const char* RemovePopUpexpression = "RemovePopUpexpression";  // calm again
// A paper doll's body timeline, looped from the start.
inline constexpr const char* Breath = "Breath";
}  // namespace clip

namespace sound {
inline constexpr const char* selection = "sounds/selection.mp3";
inline constexpr const char* popUpShow = "sounds/popup-show.mp3";
inline constexpr const char* starParticlesShow = "sounds/when-star-particles-show.mp3";
}  // namespace sound

}  // namespace assets::manifest
