#pragma once
// Registers the families `start`, `face`, `menu` and `caidan`.
void registerHostFamilies();
