#pragma once

#include "pictures/picture.h"

// The eleven pictures of the circuit windows.
namespace pictures {

extern const Picture andPicture, orPicture, xorPicture, notPicture, nandPicture, norPicture,
    nxorPicture;
extern const Picture halfadder1Picture, halfadder2Picture, adderPicture, triggerPicture;

} // namespace pictures
