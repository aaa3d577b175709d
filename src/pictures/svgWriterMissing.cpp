/*
 * Supplies a null writer, so a caller must test the pointer first.
 */
#include "pictures/svgWriter.h"

namespace pictures {

VectorWriter svgWriter() { return nullptr; }

} // namespace pictures
