// The hand-over of the model to the check module and back, against the
// stand-in module.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "platform/runtime/paths.h"
#include "platform/window/message.h"
#include "stelvo/zelkextr/fake_module.h"
#include "stelvo/zelkextr/handover.h"
#include "stelvo/zelkextr/lk_situation.h"
#include "stelvo/zelkextr/load_lists.h"
#include "stelvo/zelkextr/load_model.h"
#include "stelvo/zelkextr/nachweis_data.h"
#include "stelvo/zelkextr/nachweis_walk.h"

namespace {

std::vector<int> progress;

bool Handover_Files_Remain() {
  return rt::file_exists(Handover_File_Name("KVRA.TMP").c_str()) ||
         rt::file_exists(Handover_File_Name("LGRP.TMP").c_str());
}

// A load model with one load case and a check with an own combination and a
// type-100 group, for which the module generates two combinations.
struct Model {
  fake::Installed module;
  Model(bool empty = false) {
    progress.clear();
    Nachweis_Progress_Hook = [](int operation) { progress.push_back(operation); };
    Current_Einwirkungsgruppe = Create_Einwirkungsgruppe();
    Current_Nachweisgruppe = Create_Nachweisgruppe();
    if (empty) return;
    Einwirkung* g = New_Einwirkung(Current_Einwirkungsgruppe, 0, 1, 0, 1, 1, "G", 0, nullptr);
    Lastfall* lf = New_Lastfall(g, 98, 11, 11, "LF11", 0, nullptr, nullptr);
    Nachweis* check = New_Nachweis(Current_Nachweisgruppe, 0, 7, 1, "Wand", 30, nullptr);
    Add_Lastkollektiv_Line(New_Lastkollektiv(check, KIND_LASTFALL, 12, 0, "LK"), KIND_LASTFALL, lf, 1.35, 1.0);
    New_Generated_LastkollektivGruppe(check, 1, 3, 0, "BS-P", 1, nullptr);
    module.generated[{0, 0}] = {{5, 0, "LK 5", {{11, 1.0, 1.35}}}, {6, 0, "LK 6", {{11, 1.0, 1.0}}}};
  }
  ~Model() {
    Nachweis_Progress_Hook = nullptr;
    fake::Free_Current_Model();
  }
};

TEST(Handover, RegenerationBringsEveryGroupBackGenerated) {
  Model m;
  Nachweisgruppe* before = Current_Nachweisgruppe;
  ASSERT_EQ(Regenerate_Nachweise(), 1);
  EXPECT_NE(Current_Nachweisgruppe, before);
  EXPECT_FALSE(Handover_Files_Remain());
  EXPECT_TRUE(progress.empty());
  EXPECT_EQ(m.module.loads_read.find("EINWIRK-2003"), 1u);
  EXPECT_EQ(m.module.flat_tables, 2);  // the hand-over and the group's generation
  Nachweis* check = Get_Nachweis(Current_Nachweisgruppe, 0);
  ASSERT_NE(check, nullptr);
  EXPECT_EQ(Count_Lastkollektive(check), 1);
  LastkollektivGruppe* group = Get_LastkollektivGruppe(check, 0);
  EXPECT_EQ(Get_LkGeneratorParameter(group)->state & LKGEN_STATE_GENERATED, LKGEN_STATE_GENERATED);
  EXPECT_EQ(Count_Gruppe_Lastkollektive(group), 2);
}

TEST(Handover, AnEmptyModelComesBackToo) {
  Model m(true);
  EXPECT_EQ(Regenerate_Nachweise(), 1);
  EXPECT_EQ(m.module.refreshes, 1);
  EXPECT_EQ(Count_Nachweise(Current_Nachweisgruppe), 0);
  EXPECT_FALSE(Handover_Files_Remain());
}

TEST(Handover, EveryFailingStepKeepsThePreviousList) {
  enum Step { kOpen, kWriteBack, kAnswer, kLoadsInPart };
  for (Step step : {kOpen, kWriteBack, kAnswer, kLoadsInPart}) {
    Model m;
    const std::string kvra = Handover_File_Name("KVRA.TMP");
    if (step == kOpen) {
      ASSERT_EQ(::mkdir(kvra.c_str(), 0700), 0);  // a directory cannot be opened as a file
    }
    m.module.write_error = step == kWriteBack;
    if (step == kAnswer) m.module.answer = "\nNACHWEISE-2003 1\n5\n 7 x\n";
    m.module.loads_complete = step != kLoadsInPart;
    PrintMessage("");
    Nachweisgruppe* before = Current_Nachweisgruppe;
    EXPECT_EQ(Regenerate_Nachweise(), 0) << step;
    EXPECT_EQ(Current_Nachweisgruppe, before) << step;
    EXPECT_EQ(progress, std::vector<int>{3}) << step;
    EXPECT_FALSE(Handover_Files_Remain()) << step;
    if (step == kLoadsInPart) {
      EXPECT_EQ(m.module.flat_tables, 0);
      EXPECT_TRUE(m.module.checks_read.empty());
      EXPECT_EQ(zw::status_line(), "Fehler: Die Einwirkungen konnten nicht vollständig übergeben werden.");
    }
  }
}

TEST(Handover, PassingAListThroughTheModuleLeavesTheCurrentOnes) {
  Model m;
  Nachweisgruppe* current = Current_Nachweisgruppe;
  Einwirkungsgruppe* loads = Current_Einwirkungsgruppe;
  Nachweisgruppe* other = Create_Nachweisgruppe();
  New_Nachweis(other, 0, 9, 1, "Other", 30, nullptr);
  Einwirkungsgruppe* other_loads = Create_Einwirkungsgruppe();
  Nachweisgruppe* copy = Pass_Nachweisgruppe_Through_Module(other, other_loads);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, other);
  EXPECT_EQ(Get_Nachweis(copy, 0)->header.id, 9);
  EXPECT_EQ(Get_Nachweis(other, 0)->header.id, 9);  // the given list is untouched
  EXPECT_EQ(Current_Nachweisgruppe, current);
  EXPECT_EQ(Current_Einwirkungsgruppe, loads);
  EXPECT_EQ(m.module.refreshes, 0);
  EXPECT_FALSE(Handover_Files_Remain());
  m.module.answer = "nothing";
  EXPECT_EQ(Pass_Nachweisgruppe_Through_Module(other, other_loads), nullptr);
  EXPECT_EQ(Current_Nachweisgruppe, current);
  Free_Nachweisgruppe(copy);
  Free_Nachweisgruppe(other);
  Free_Einwirkungsgruppe(other_loads);
}

TEST(Handover, HandOverOnlyAndTheDefinitionFileOnce) {
  Model m;
  EXPECT_EQ(Hand_Over_Nachweise(), 1);
  EXPECT_EQ(m.module.refreshes, 0);
  EXPECT_EQ(m.module.checks_read.rfind("\nNACHWEISE-2003 1\n", 0), 0u);
  EXPECT_FALSE(Handover_Files_Remain());
  Load_Check_Host_Settings saved = Load_Check_Host;
  Load_Check_Host.def_file_name = "wand.def";
  Set_Nachweis_Def_File_Once();
  Set_Nachweis_Def_File_Once();
  Load_Check_Host = saved;
  EXPECT_EQ(m.module.def_files, std::vector<std::string>{"wand.def"});
}

TEST(Handover, CheckTypeFilterAndTheListsTextForm) {
  Model m;
  Load_Check_Host_Settings saved = Load_Check_Host;
  Nachweis* check = Get_Nachweis(Current_Nachweisgruppe, 0);
  EXPECT_EQ(Is_Nachweis_Type_Allowed(31), 1);  // no filter
  Load_Check_Host.check_type_filter = [](int type) { return type == 30 ? 1 : 0; };
  EXPECT_EQ((std::vector<int>{Is_Nachweis_Type_Allowed(30), Is_Nachweis_Type_Allowed(31), Is_Nachweis_Allowed(check),
                              Is_Nachweis_Allowed(nullptr)}),
            (std::vector<int>{1, 0, 1, 0}));
  check->data->type = 31;
  EXPECT_EQ(Is_Nachweis_Allowed(check), 0);
  Load_Check_Host = saved;

  FILE* f = std::tmpfile();
  EXPECT_EQ(Write_Current_Nachweisgruppe(f), 1);
  EXPECT_GT(std::ftell(f), 0L);
  std::fclose(f);
  Nachweisgruppe* list = Current_Nachweisgruppe;
  Current_Nachweisgruppe = nullptr;
  EXPECT_EQ(Write_Current_Nachweisgruppe(nullptr), 1);  // nothing to write
  Current_Nachweisgruppe = list;
}

}  // namespace
