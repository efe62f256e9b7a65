#pragma once

/// Registers every scene and template under its name or resource path.
void RegisterContent();
