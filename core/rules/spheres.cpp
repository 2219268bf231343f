/*
 * Clears or copies one kind of flag across all spheres, by walking the member pointers in
 * sphereflags.
 */
#include "core/rules/spheres.h"

namespace stargen {

void clearsphereaccess(Character& c) {
    for (const SphereFlags& sphere : sphereflags) c.*sphere.minor = c.*sphere.major = false;
}

void clearpriestspheres(Character& c) {
    for (const SphereFlags& sphere : sphereflags) c.*sphere.priest = c.*sphere.priestmajor = false;
}

void clearrangerspheres(Character& c) {
    for (const SphereFlags& sphere : sphereflags) c.*sphere.ranger = false;
}

// Overwrites both access flags, so access set before is lost; the ranger flags are not read.
void sphereaccess(Character& c) {
    for (const SphereFlags& sphere : sphereflags) {
        c.*sphere.minor = c.*sphere.priest;
        c.*sphere.major = c.*sphere.priestmajor;
    }
}

}  // namespace stargen
