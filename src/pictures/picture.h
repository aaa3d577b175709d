#pragma once

// A circuit picture as data: its size, its gate cells and its wires.
// (Placeholder: the cells and wires come with the renderer.)
namespace pictures {

struct Picture {
    int width = 0;
    int height = 0;
};

} // namespace pictures
