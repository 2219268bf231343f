/*
 * Passes stage 4's main function to the shared runner and returns its result.
 */
#include "stage4/driver.h"

int main() { return stargen::runprogram(stargen::stage4::stagefourmain); }
