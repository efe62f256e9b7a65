#pragma once

/// Connects the few calls that the lower layers make upward.
void InstallHooks();
