// A fixture for the sheets that edit a project: a headless screen with the
// frame run's screens installed (a sheet shows a list), a fresh project from
// its defaults and the main screen's state reset; at the end the script must
// be used up.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/window/zelkwin.h"
#include "stelvo/wall/gr_dat01.h"
#include "stelvo/app/hauptschirm.h"
#include "stelvo/projekt/projekt_datei.h"
#include "support/frame_screens.h"
#include "support/headless_screen.h"

class Projekt_Blatt_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("QMU_CUROB_PROGRAMPATH", ZK_SOURCE_DIR "/data/program", 1);
    zktest::open_headless_screen();
    Init_Prop_Sheets();
    Init_Projekt(&p);
    Reset_Hauptschirm_Zustand();
  }
  void TearDown() override {
    EXPECT_EQ(zw::peek_step(), nullptr) << "script not used up";
    Free_Projekt(&p);
    zktest::close_headless_screen();
  }
  WSM_Projekt p;
};
