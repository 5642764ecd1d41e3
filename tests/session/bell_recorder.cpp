// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Preloaded into the program, stands in for libcanberra's sound server: opening a context
// succeeds, and ca_context_play appends the event id of each sound asked for, one a line, to
// the file VELMORA_BELL_RECORD names, and answers that it played. A server that is away for a
// while: the first VELMORA_BELL_FAILED_OPENS opens answer that no server is there, recorded as
// "failed:open", and the first VELMORA_BELL_FAILED_PLAYS plays that the server went away,
// recorded as "failed:" and the event id. The record itself counts them, so a new record starts
// the count again.
#include <canberra.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr const char* kFailedOpen = "failed:open";

// Whether the record holds fewer opens (or, if not opens, plays) than the variable asks to fail.
bool FailsYet(const char* path, const char* variable, bool opens) {
    const char* failing = std::getenv(variable);
    if (!failing) {
        return false;
    }
    long count = 0;
    if (std::FILE* record = std::fopen(path, "r")) {
        char line[256];
        while (std::fscanf(record, "%255s", line) == 1) {
            count += (std::strcmp(line, kFailedOpen) == 0) == opens;
        }
        std::fclose(record);
    }
    return count < std::atol(failing);
}

void Record(const char* path, const char* prefix, const char* line) {
    if (std::FILE* record = std::fopen(path, "a")) {
        std::fprintf(record, "%s%s\n", prefix, line);
        std::fclose(record);
    }
}

} // namespace

extern "C" __attribute__((visibility("default"))) int ca_context_open(ca_context*) {
    const char* path = std::getenv("VELMORA_BELL_RECORD");
    if (path && FailsYet(path, "VELMORA_BELL_FAILED_OPENS", true)) {
        Record(path, "", kFailedOpen);
        return CA_ERROR_NOTAVAILABLE;
    }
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
    const char* path = std::getenv("VELMORA_BELL_RECORD");
    if (!path) {
        return CA_SUCCESS;
    }
    if (FailsYet(path, "VELMORA_BELL_FAILED_PLAYS", false)) {
        Record(path, "failed:", event);
        return CA_ERROR_DISCONNECTED;
    }
    Record(path, "", event);
    return CA_SUCCESS;
}
