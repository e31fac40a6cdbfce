<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AdaptivePractice</name>
    <message>
        <source>Adaptive practice: how fast and how surely you type each key</source>
        <translation>Adaptives Üben: wie schnell und wie sicher du jede Taste tippst</translation>
    </message>
    <message>
        <source>Before GO and after a game, the bar on each key in play shows its confidence: red below 50 %, amber below 100 %, green at 100 %, when you type it well within the time between targets without missing it. The keys still to come are dimmed.</source>
        <extracomment>How the keyboard of the game window shows adaptive practice between games.</extracomment>
        <translation>Vor GO und nach einem Spiel zeigt der Balken auf jeder Taste im Spiel ihre Sicherheit: rot unter 50 %, gelb unter 100 %, grün bei 100 %, wenn du sie gut innerhalb der Zeit zwischen zwei Zielen tippst, ohne sie zu verfehlen. Die Tasten, die noch kommen, sind abgedunkelt.</translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>A table column: the character of the key.</extracomment>
        <translation>Taste</translation>
    </message>
    <message>
        <source>Reaction time</source>
        <extracomment>A table column: the time from a target&apos;s appearance to its right keystroke, smoothed.</extracomment>
        <translation>Reaktionszeit</translation>
    </message>
    <message>
        <source>Confidence</source>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <source>State</source>
        <extracomment>A table column: whether the key is in play, comes next or is pinned.</extracomment>
        <translation>Stand</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <extracomment>%1 is a number of milliseconds.</extracomment>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>not measured yet</source>
        <translation>noch nicht gemessen</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>%1 is a whole number; 100 % is fast enough.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>in play</source>
        <translation>im Spiel</translation>
    </message>
    <message>
        <source>comes next</source>
        <translation>kommt als Nächstes</translation>
    </message>
    <message>
        <source>pinned</source>
        <translation>angeheftet</translation>
    </message>
    <message>
        <source>Next to come: %1. They join once every key in play has reached 100 %.</source>
        <extracomment>%1 is the keys that join next, one after another.</extracomment>
        <translation>Als Nächstes kommen: %1. Sie kommen hinzu, sobald jede Taste im Spiel 100 % erreicht hat.</translation>
    </message>
    <message>
        <source>Every key is in play.</source>
        <translation>Alle Tasten sind im Spiel.</translation>
    </message>
    <message>
        <source>Pin as focus</source>
        <extracomment>A button: makes the key chosen in the table the focus of every adaptive game.</extracomment>
        <translation>Als Schwerpunkt anheften</translation>
    </message>
    <message>
        <source>Unpin</source>
        <extracomment>A button: no key is the focus any more.</extracomment>
        <translation>Lösen</translation>
    </message>
    <message>
        <source>%1 is pinned: every adaptive game makes it the focus, with at most a third of the targets.</source>
        <extracomment>%1 is the pinned key.</extracomment>
        <translation>%1 ist angeheftet: Jedes adaptive Spiel macht sie zum Schwerpunkt, mit höchstens einem Drittel der Ziele.</translation>
    </message>
    <message>
        <source>No key is pinned: each game makes the least confident key its focus.</source>
        <translation>Keine Taste ist angeheftet: Jedes Spiel macht die unsicherste Taste zum Schwerpunkt.</translation>
    </message>
</context>
<context>
    <name>BonusRound</name>
    <message>
        <source>Key in the above characters as fast as you can!</source>
        <extracomment>Under a line of characters to type.</extracomment>
        <translation>Tippe die Zeichen oben so schnell du kannst!</translation>
    </message>
    <message>
        <source>Time:</source>
        <extracomment>The caption of the seconds left, drawn in the accuracy&apos;s field.</extracomment>
        <translation>Zeit:</translation>
    </message>
</context>
<context>
    <name>Boxes</name>
    <message>
        <source>Error</source>
        <extracomment>The caption of a message box that has no caption of its own.</extracomment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Error in reading file</source>
        <translation>Fehler beim Lesen der Datei</translation>
    </message>
    <message>
        <source>Error in writing file</source>
        <translation>Fehler beim Schreiben der Datei</translation>
    </message>
    <message>
        <source>High Scores List is invalid</source>
        <translation>Die Bestenliste ist ungültig</translation>
    </message>
    <message>
        <source>Now, you are the typing master!</source>
        <extracomment>Shown when the player has reached the fastest speed.</extracomment>
        <translation>Jetzt bist du ein Meister im Tippen!</translation>
    </message>
    <message>
        <source>My Good!</source>
        <extracomment>The caption of the typing-master box: an exclamation of praise.</extracomment>
        <translation>Sehr gut!</translation>
    </message>
    <message>
        <source>Key Set</source>
        <extracomment>The caption of the box that shows a level&apos;s keys.</extracomment>
        <translation>Tastengruppe</translation>
    </message>
    <message>
        <source>Keys: %1</source>
        <extracomment>%1 is the level&apos;s characters, one after another, as the keyboard layout places them.</extracomment>
        <translation>Tasten: %1</translation>
    </message>
    <message>
        <source>Keys: All Keys </source>
        <translation>Tasten: alle Tasten </translation>
    </message>
    <message>
        <source> Suggestion: use index finger</source>
        <extracomment>The second line of the first level&apos;s box, under its keys; it starts with a space.</extracomment>
        <translation> Tipp: mit dem Zeigefinger tippen</translation>
    </message>
    <message>
        <source>User Defined Speed</source>
        <translation>Selbst festgelegtes Tempo</translation>
    </message>
    <message>
        <source>No keys were typed, so the key set stays as it was.</source>
        <translation>Du hast keine Taste getippt, die Tastengruppe bleibt, wie sie war.</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>GO</source>
        <extracomment>Starts a game.</extracomment>
        <translation>LOS</translation>
    </message>
    <message>
        <source>ABORT</source>
        <extracomment>Stops the game in progress.</extracomment>
        <translation>STOPP</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <extracomment>Holds the game in progress until pressed again.</extracomment>
        <translation>PAUSE</translation>
    </message>
    <message>
        <source>EXIT</source>
        <extracomment>Ends the program.</extracomment>
        <translation>ENDE</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Kelvoro&apos;s Typing Class: type the lit keys before the time-out bar runs out.

The high scores are kept in kelvoro.rec in the current directory, or with --data-home
in $XDG_DATA_HOME/kelvoro/ (~/.local/share/kelvoro/ when XDG_DATA_HOME is not set);
the desktop&apos;s launcher starts the game with --data-home.</source>
        <translation>Kelvoros Tippkurs: Tippe die leuchtenden Tasten, bevor der Zeitbalken abläuft.

Die Bestenliste steht in kelvoro.rec im aktuellen Verzeichnis, mit --data-home
in $XDG_DATA_HOME/kelvoro/ (~/.local/share/kelvoro/, wenn XDG_DATA_HOME nicht gesetzt ist);
der Starter der Arbeitsumgebung startet das Spiel mit --data-home.</translation>
    </message>
    <message>
        <source>Keep the high scores in $XDG_DATA_HOME/kelvoro/ (created when missing) instead of the current directory.</source>
        <translation>Die Bestenliste in $XDG_DATA_HOME/kelvoro/ (wird bei Bedarf angelegt) statt im aktuellen Verzeichnis führen.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;; see kelvoro --help</source>
        <translation>unerwartetes Argument „%1“; siehe kelvoro --help</translation>
    </message>
    <message>
        <source>--data-home needs XDG_DATA_HOME or HOME to be an absolute path</source>
        <translation>--data-home braucht in XDG_DATA_HOME oder HOME einen absoluten Pfad</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>%1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>cannot enter %1</source>
        <translation>in %1 kann nicht gewechselt werden</translation>
    </message>
    <message>
        <source>%1; the high scores stay in the current directory</source>
        <extracomment>%1 says why the folder cannot be used (cannot create or cannot enter it).</extracomment>
        <translation>%1; die Bestenliste bleibt im aktuellen Verzeichnis</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message>
        <source>PLACE YOUR FINGERS</source>
        <extracomment>The first of two lines, in capitals; the second says where.</extracomment>
        <translation>LEG DEINE FINGER</translation>
    </message>
    <message>
        <source>ON THE KEYBOARD</source>
        <translation>AUF DIE TASTATUR</translation>
    </message>
</context>
<context>
    <name>Fields</name>
    <message>
        <source>SCORE</source>
        <extracomment>Capitals, as on a scoreboard; the caption may have to be drawn smaller when it is long.</extracomment>
        <translation>PUNKTE</translation>
    </message>
    <message>
        <source>HIGH SCORE</source>
        <translation>REKORD</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <extracomment>The level of the key sets, 1 to 18.</extracomment>
        <translation>STUFE</translation>
    </message>
    <message>
        <source>ACCURACY</source>
        <extracomment>The share of keystrokes typed right.</extracomment>
        <translation>GENAUIGKEIT</translation>
    </message>
</context>
<context>
    <name>GameHistory</name>
    <message>
        <source>Game History</source>
        <translation>Spielverlauf</translation>
    </message>
    <message>
        <source>The history of your games in %1 cannot be used: %2.</source>
        <extracomment>%1 is the history file&apos;s path, %2 one of the reasons below.</extracomment>
        <translation>Der Verlauf deiner Spiele in %1 kann nicht verwendet werden: %2.</translation>
    </message>
    <message>
        <source>another program is using the file</source>
        <translation>ein anderes Programm benutzt die Datei</translation>
    </message>
    <message>
        <source>the file is damaged or is not a game history</source>
        <translation>die Datei ist beschädigt oder kein Spielverlauf</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the file or its folder cannot be written</source>
        <translation>die Datei oder ihr Ordner ist nicht beschreibbar</translation>
    </message>
    <message>
        <source>something that is not a file stands at its name</source>
        <translation>unter ihrem Namen steht etwas, das keine Datei ist</translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation>der Datenträger hat einen Fehler gemeldet</translation>
    </message>
    <message>
        <source>it was written by a newer version of the game</source>
        <translation>die Datei stammt von einer neueren Version des Spiels</translation>
    </message>
    <message>
        <source>Your games are kept beside it and written to it once it can be used again.</source>
        <translation>Deine Spiele werden daneben aufbewahrt und eingetragen, sobald die Datei wieder verwendbar ist.</translation>
    </message>
    <message>
        <source>This game could not be kept: it is written with your next game if the file can be used by then, and lost if you close the game first.</source>
        <translation>Dieses Spiel konnte nicht gespeichert werden: Es wird mit deinem nächsten Spiel eingetragen, wenn die Datei bis dahin verwendbar ist, und geht verloren, wenn du das Spiel vorher beendest.</translation>
    </message>
</context>
<context>
    <name>GameOver</name>
    <message>
        <source>Practice Makes Perfect !</source>
        <extracomment>A motto of encouragement over &quot;Game Over&quot;.</extracomment>
        <translation>Übung macht den Meister!</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Spiel vorbei</translation>
    </message>
    <message>
        <source>Press any key to continue</source>
        <extracomment>Also under the high-score list.</extracomment>
        <translation>Weiter mit beliebiger Taste</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Kelvoro&apos;s Help</source>
        <translation>Kelvoros Hilfe</translation>
    </message>
</context>
<context>
    <name>HighScores</name>
    <message>
        <source>High Scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>New High Score</source>
        <extracomment>Blinks while the player types a name for a score that made the list.</extracomment>
        <translation>Neuer Rekord</translation>
    </message>
    <message>
        <source>  Please enter your name  </source>
        <extracomment>The spaces on both sides widen its black cell over the text before it.</extracomment>
        <translation>  Gib deinen Namen ein  </translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <extracomment>The name of this translation&apos;s language in that language, as the Language menu offers it: Deutsch, Français, Español.</extracomment>
        <translation>Deutsch</translation>
    </message>
</context>
<context>
    <name>LayoutChooser</name>
    <message>
        <source>Type a part of the layout&apos;s name</source>
        <extracomment>Shown in the empty filter field above the list of layouts.</extracomment>
        <translation>Einen Teil des Namens der Belegung eingeben</translation>
    </message>
    <message>
        <source>Reading the keyboard layouts…</source>
        <extracomment>Under the list while the system&apos;s layouts are listed (it takes a second or two).</extracomment>
        <translation>Die Tastaturbelegungen werden gelesen…</translation>
    </message>
    <message>
        <source>No layout has that name.</source>
        <translation>Keine Belegung hat diesen Namen.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation>Sehr langsam</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>Sehr schnell</translation>
    </message>
    <message>
        <source>User Define</source>
        <translation>Selbst festlegen</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>ON</source>
        <extracomment>The sound switched on.</extracomment>
        <translation>AN</translation>
    </message>
    <message>
        <source>OFF</source>
        <extracomment>The sound switched off.</extracomment>
        <translation>AUS</translation>
    </message>
    <message>
        <source>Key Sets</source>
        <translation>Tastengruppen</translation>
    </message>
    <message>
        <source>User Key Set</source>
        <extracomment>Also the caption of the box that says no keys were typed into it.</extracomment>
        <translation>Eigene Tastengruppe</translation>
    </message>
    <message>
        <source>Predefined Key Sets</source>
        <translation>Vorgegebene Tastengruppen</translation>
    </message>
    <message>
        <source>LEVEL %1</source>
        <extracomment>%1 is the level&apos;s number, 1 to 18, padded to two places.</extracomment>
        <translation>STUFE %1</translation>
    </message>
    <message>
        <source>Keyboard Layout</source>
        <translation>Tastaturbelegung</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>List</source>
        <extracomment>Shows the high-score list.</extracomment>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>Empties the high-score list.</extracomment>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About this software</source>
        <translation>Über dieses Programm</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Follow the desktop</source>
        <extracomment>The language item that takes the desktop&apos;s language, whichever the game then speaks.</extracomment>
        <translation>Wie die Arbeitsumgebung</translation>
    </message>
    <message>
        <source>Adaptive</source>
        <extracomment>Key Sets menu: each game brings the keys the player needs most</extracomment>
        <translation>Adaptiv</translation>
    </message>
    <message>
        <source>Other layout…</source>
        <extracomment>Keyboard Layout menu: opens the window that lists every layout.</extracomment>
        <translation>Andere Belegung…</translation>
    </message>
</context>
<context>
    <name>OwnKeySet</name>
    <message>
        <source>Key in the characters you want to practice. Press &lt;Enter&gt; when ready</source>
        <translation>Tippe die Zeichen, die du üben willst. Drücke &lt;Eingabe&gt;, wenn du fertig bist</translation>
    </message>
</context>
<context>
    <name>SpeedDialog</name>
    <message>
        <source>Please enter the desired time delay between two key events.</source>
        <translation>Bitte die Wartezeit zwischen zwei Tasten eingeben.</translation>
    </message>
    <message>
        <source>seconds/1000</source>
        <translation>Sekunden/1000</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>1 game recorded.</source>
        <translation>1 Spiel gespeichert.</translation>
    </message>
    <message>
        <source>%1 games recorded.</source>
        <extracomment>%1 is the number of games, 0 or more than 1, written as the language writes numbers.</extracomment>
        <translation>%1 Spiele gespeichert.</translation>
    </message>
    <message>
        <source>How often each key was missed in your last %1 games:</source>
        <extracomment>Over a keyboard whose keys are tinted by how often they were missed; %1 is a number of games.</extracomment>
        <translation>Wie oft jede Taste in deinen letzten %1 Spielen verfehlt wurde:</translation>
    </message>
    <message>
        <source>Keys without a tint were not among the targets.</source>
        <translation>Tasten ohne Färbung waren nicht unter den Zielen.</translation>
    </message>
    <message>
        <source>No key was missed in your last %1 games.</source>
        <extracomment>%1 is a number of games.</extracomment>
        <translation>In deinen letzten %1 Spielen hast du keine Taste verfehlt.</translation>
    </message>
    <message>
        <source>Your weakest keys:   %1</source>
        <extracomment>%1 is the keys, most missed first, three spaces between two.</extracomment>
        <translation>Deine schwächsten Tasten:   %1</translation>
    </message>
    <message>
        <source>Practise my weak keys</source>
        <translation>Meine schwachen Tasten üben</translation>
    </message>
    <message>
        <source>Your own key set is now:   %1   Click %2 to practise it.</source>
        <extracomment>%1 is the keys now in the own key set, %2 the word on the button that starts a game.</extracomment>
        <translation>Deine eigene Tastengruppe ist jetzt:   %1   Klicke auf %2, um sie zu üben.</translation>
    </message>
    <message>
        <source>Space</source>
        <extracomment>The name of the space bar among the weakest keys.</extracomment>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>Under the tint&apos;s scale: a share of the keystrokes of a key that were missed; %1 is a number.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 % or more</source>
        <extracomment>The scale&apos;s last mark, the darkest tint; %1 is a number.</extracomment>
        <translation>%1 % und mehr</translation>
    </message>
</context>
<context>
    <name>StatisticsChart</name>
    <message>
        <source>The chart library kelvoro_history_chart was not found.</source>
        <translation>Die Diagrammbibliothek kelvoro_history_chart wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The chart cannot be shown: %1</source>
        <extracomment>%1 says why: that the library was not found, or the system&apos;s own words.</extracomment>
        <translation>Das Diagramm kann nicht angezeigt werden: %1</translation>
    </message>
    <message>
        <source>Your latest games</source>
        <translation>Deine letzten Spiele</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Accuracy (%)</source>
        <translation>Genauigkeit (%)</translation>
    </message>
    <message>
        <source>Characters per minute</source>
        <translation>Anschläge pro Minute</translation>
    </message>
    <message>
        <source>No games yet</source>
        <translation>Noch keine Spiele</translation>
    </message>
    <message>
        <source>Games %1 to %2</source>
        <extracomment>%1 and %2 are the days of the first and the last game shown, written as the day format says.</extracomment>
        <translation>Spiele vom %1 bis %2</translation>
    </message>
    <message>
        <source>% and chars/min</source>
        <translation>% und Anschläge/min</translation>
    </message>
    <message>
        <source>d MMM yyyy</source>
        <extracomment>The day format in QDateTime&apos;s notation: d day, MM month as a number, MMM its English abbreviation, yyyy year. Month names stay English whatever the language, so write MM.</extracomment>
        <translation>dd.MM.yyyy</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Welcome to Kelvoro&apos;s Typing Class</source>
        <translation>Willkommen bei Kelvoros Tippkurs</translation>
    </message>
</context>
</TS>
