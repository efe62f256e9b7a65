#pragma once

#include <string>

#include "content/kit/ui.h"

/// Registers a template whose root is a box that fills its parent.
void RegisterWidget(const std::string& path, std::function<void(Ui)> recipe);
/// Registers a template that brings its own canvas.
void RegisterOverlay(const std::string& path, int layer, std::function<void(Ui)> recipe);

void RegisterPrompts();
void RegisterPopups();
void RegisterToasts();
void RegisterFlavour();
void RegisterFloatings();

void BuildScreenSaver(Node& scene);
/// The line of news and tips on the main screen; `box` is 370 px wide.
void BuildTicker(Ui box);
