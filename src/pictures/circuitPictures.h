#pragma once

#include <span>

#include "pictures/picture.h"

// The pictures of the circuit windows.
namespace pictures {

extern const Picture andPicture, orPicture, xorPicture, notPicture, nandPicture, norPicture,
    nxorPicture;
extern const Picture halfadder1Picture, halfadder2Picture, adderPicture, triggerPicture;

// Every picture with the name of its exported file ("and" for and.png).
struct NamedPicture {
    const char* name;
    const Picture* picture;
};
extern const std::span<const NamedPicture> allPictures;

} // namespace pictures
