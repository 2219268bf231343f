/*
 * Starts the second stage by handing its main function to the shared program runner.
 */
#include "stage2/driver.h"

int main() { return stargen::runprogram(stargen::stage2::stagetwomain); }
