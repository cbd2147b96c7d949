#pragma once

#include "toolkit/EmbeddedFiles.h"

// The 52 card faces at their own size ("T01" .. "P13"), compiled into the program from
// resources/cards at build time (the source is written by tools/embed).
toolkit::EmbeddedFiles CardPictures();
