#include "pictures/circuitPictures.h"

namespace pictures {

const Picture andPicture{210, 65}, orPicture{210, 65}, xorPicture{210, 65}, notPicture{210, 65},
    nandPicture{210, 65}, norPicture{210, 65}, nxorPicture{210, 65};
const Picture halfadder1Picture{830, 300}, halfadder2Picture{350, 210}, adderPicture{870, 250},
    triggerPicture{380, 250};

} // namespace pictures
