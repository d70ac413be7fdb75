#pragma once
// Big buffers that are filled once from start to end (the lines and bytes of a file of a million
// rows): the system is asked to back them with large pages, so filling them costs a few hundred
// page faults instead of tens of thousands. Only advice: it changes no content, and where the
// system cannot follow it nothing happens.
#include <QtGlobal>

// Call before the first write to the buffer; only whole large pages inside it are concerned.
void preferLargePages(void *data, qsizetype size);
