// The corpses that players leave behind.
#pragma once

void InitBodyQue();
