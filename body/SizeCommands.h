// The fixed can sizes that the size commands choose, in the order the menu lists them.
#pragma once
#include "res/resource.h"

#include <windows.h>

struct SizeCommand {
    UINT command;
    int pixels;
};

constexpr SizeCommand kSizeCommands[] = {
    {IDM_SIZE_16, 16},   {IDM_SIZE_32, 32},   {IDM_SIZE_48, 48},   {IDM_SIZE_64, 64},   {IDM_SIZE_72, 72},
    {IDM_SIZE_96, 96},   {IDM_SIZE_128, 128}, {IDM_SIZE_192, 192}, {IDM_SIZE_256, 256},
};

// The pixel size of a size command, or 0 when the command is none of them.
constexpr int SizeOfCommand(WPARAM command) {
    for (const SizeCommand& item : kSizeCommands)
        if (item.command == command) return item.pixels;
    return 0;
}
