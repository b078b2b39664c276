/*
 * Creates the films' sounds and their death panel from resource paths, keeping no reference to
 * either.
 */
#include "pursuers/BadEndFilm.h"

#include "platform/core/Engine.h"
#include "player/CanvasCopy.h"

void BadEndFilm::PlaySound(eng::Engine& engine, const std::string& resourcePath) { engine.instantiate(resourcePath); }

void BadEndFilm::ShowDeathPanel(eng::Engine& engine) { CanvasCopy::Create(engine, "UI/PanelDeath", "mPanelDead"); }
