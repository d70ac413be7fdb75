#pragma once
// Registers every component class that form resources may name (once; later calls do nothing).
void registerStandardComponents();
