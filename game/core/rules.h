// The rules that are looked at after every frame: when a deathmatch level ends and which map follows it.
#pragma once

// Starts the intermission once the time, capture or frag limit is reached.
void CheckDMRules();

// Keeps "needpass" up to date, which tells server browsers what passwords to ask for.
void CheckNeedPass();
