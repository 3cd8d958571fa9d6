#pragma once
// The pot of three swaying flowers on the sills of the girl's home ("FirstSchoolflower.csb":
// "flowerBg" with its looping "flowerAni"). It came with activity 1's bedroom and stands in
// activities 3, 9 and 10 too; the shared recipe writes it and its pictures once, and each of
// them embeds its tree (with a PictureStore that does not write).

#include "assets/builders/Layouts.h"

namespace assets {

LayoutDocument flowerPotLayout(PictureStore& pics);

}  // namespace assets
