// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Preloaded into the program, stands in for libcanberra's sound server: opening a context
// succeeds, and ca_context_play appends the event id of each sound asked for, one a line, to
// the file VELMORA_BELL_RECORD names, and answers that it played.
#include <canberra.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" __attribute__((visibility("default"))) int ca_context_open(ca_context*) {
    return CA_SUCCESS;
}

extern "C" __attribute__((visibility("default"))) int ca_context_play(ca_context*, uint32_t id,
                                                                      ...) {
    va_list properties;
    va_start(properties, id);
    const char* event = "";
    // Key and value pairs up to a null key.
    while (const char* key = va_arg(properties, const char*)) {
        const char* value = va_arg(properties, const char*);
        if (std::strcmp(key, CA_PROP_EVENT_ID) == 0) {
            event = value;
        }
    }
    va_end(properties);
    if (const char* path = std::getenv("VELMORA_BELL_RECORD")) {
        if (std::FILE* record = std::fopen(path, "a")) {
            std::fprintf(record, "%s\n", event);
            std::fclose(record);
        }
    }
    return CA_SUCCESS;
}
