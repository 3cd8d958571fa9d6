#pragma once
// The class teacher ("GameClassRoomTeacher.csb"): her paper doll under "Armatures/ClassGame/
// Teacher" with "Breath" and her face clips "PopUpEye" (she lights up and raises a hand as
// her bubble comes), "lipAni" (talking, looped) and "PopEnd" (calm again). She announces the
// class games and, in the canteen, lunch; the shared recipe writes her file and pictures once,
// and both activities embed her tree (with a PictureStore that does not write), so the file's
// timeline finds every part it moves.

#include "assets/builders/Layouts.h"

namespace assets {

LayoutDocument classTeacherLayout(PictureStore& pics);

}  // namespace assets
