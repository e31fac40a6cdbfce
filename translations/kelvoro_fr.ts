<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AdaptivePractice</name>
    <message>
        <source>Adaptive practice: how fast and how surely you type each key</source>
        <translation>Entraînement adaptatif&#xa0;: à quelle vitesse et avec quelle sûreté vous tapez chaque touche</translation>
    </message>
    <message>
        <source>Before GO and after a game, the bar on each key in play shows its confidence: red below 50 %, amber below 100 %, green at 100 %, when you type it well within the time between targets without missing it. The keys still to come are dimmed.</source>
        <extracomment>How the keyboard of the game window shows adaptive practice between games.</extracomment>
        <translation>Avant GO et après une partie, la barre de chaque touche en jeu montre son assurance&#xa0;: rouge sous 50&#xa0;%, orange sous 100&#xa0;%, verte à 100&#xa0;%, quand vous la tapez bien avant la cible suivante sans la manquer. Les touches encore à venir sont assombries.</translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>A table column: the character of the key.</extracomment>
        <translation>Touche</translation>
    </message>
    <message>
        <source>Reaction time</source>
        <extracomment>A table column: the time from a target&apos;s appearance to its right keystroke, smoothed.</extracomment>
        <translation>Temps de réaction</translation>
    </message>
    <message>
        <source>Confidence</source>
        <translation>Assurance</translation>
    </message>
    <message>
        <source>State</source>
        <extracomment>A table column: whether the key is in play, comes next or is pinned.</extracomment>
        <translation>État</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <extracomment>%1 is a number of milliseconds.</extracomment>
        <translation>%1&#xa0;ms</translation>
    </message>
    <message>
        <source>not measured yet</source>
        <translation>pas encore mesuré</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>%1 is a whole number; 100 % is fast enough.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>in play</source>
        <translation>en jeu</translation>
    </message>
    <message>
        <source>comes next</source>
        <translation>vient ensuite</translation>
    </message>
    <message>
        <source>pinned</source>
        <translation>épinglée</translation>
    </message>
    <message>
        <source>Next to come: %1. They join once every key in play has reached 100 %.</source>
        <extracomment>%1 is the keys that join next, one after another.</extracomment>
        <translation>À venir ensuite&#xa0;: %1. Elles s’ajoutent dès que chaque touche en jeu a atteint 100&#xa0;%.</translation>
    </message>
    <message>
        <source>Every key is in play.</source>
        <translation>Toutes les touches sont en jeu.</translation>
    </message>
    <message>
        <source>Pin as focus</source>
        <extracomment>A button: makes the key chosen in the table the focus of every adaptive game.</extracomment>
        <translation>Épingler comme priorité</translation>
    </message>
    <message>
        <source>Unpin</source>
        <extracomment>A button: no key is the focus any more.</extracomment>
        <translation>Désépingler</translation>
    </message>
    <message>
        <source>%1 is pinned: every adaptive game makes it the focus, with at most a third of the targets.</source>
        <extracomment>%1 is the pinned key.</extracomment>
        <translation>%1 est épinglée&#xa0;: chaque partie adaptative en fait sa priorité, avec au plus un tiers des cibles.</translation>
    </message>
    <message>
        <source>No key is pinned: each game makes the least confident key its focus.</source>
        <translation>Aucune touche n’est épinglée&#xa0;: chaque partie prend pour priorité la touche la moins assurée.</translation>
    </message>
</context>
<context>
    <name>BonusRound</name>
    <message>
        <source>Key in the above characters as fast as you can!</source>
        <extracomment>Under a line of characters to type.</extracomment>
        <translation>Tapez ces caractères le plus vite possible !</translation>
    </message>
    <message>
        <source>Time:</source>
        <extracomment>The caption of the seconds left, drawn in the accuracy&apos;s field.</extracomment>
        <translation>Temps :</translation>
    </message>
</context>
<context>
    <name>Boxes</name>
    <message>
        <source>Error</source>
        <extracomment>The caption of a message box that has no caption of its own.</extracomment>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Error in reading file</source>
        <translation>Erreur de lecture du fichier</translation>
    </message>
    <message>
        <source>Error in writing file</source>
        <translation>Erreur d&apos;écriture du fichier</translation>
    </message>
    <message>
        <source>High Scores List is invalid</source>
        <translation>La liste des meilleurs scores n&apos;est pas valide</translation>
    </message>
    <message>
        <source>Now, you are the typing master!</source>
        <extracomment>Shown when the player has reached the fastest speed.</extracomment>
        <translation>Vous voilà maître de la dactylo&#xa0;!</translation>
    </message>
    <message>
        <source>My Good!</source>
        <extracomment>The caption of the typing-master box: an exclamation of praise.</extracomment>
        <translation>Bravo&#xa0;!</translation>
    </message>
    <message>
        <source>Key Set</source>
        <extracomment>The caption of the box that shows a level&apos;s keys.</extracomment>
        <translation>Série de touches</translation>
    </message>
    <message>
        <source>Keys: %1</source>
        <extracomment>%1 is the level&apos;s characters, one after another, as the keyboard layout places them.</extracomment>
        <translation>Touches&#xa0;: %1</translation>
    </message>
    <message>
        <source>Keys: All Keys </source>
        <translation>Touches&#xa0;: toutes les touches </translation>
    </message>
    <message>
        <source> Suggestion: use index finger</source>
        <extracomment>The second line of the first level&apos;s box, under its keys; it starts with a space.</extracomment>
        <translation> Conseil&#xa0;: tapez avec l&apos;index</translation>
    </message>
    <message>
        <source>User Defined Speed</source>
        <translation>Vitesse personnalisée</translation>
    </message>
    <message>
        <source>No keys were typed, so the key set stays as it was.</source>
        <translation>Vous n&apos;avez tapé aucune touche&#xa0;: la série de touches reste inchangée.</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>GO</source>
        <extracomment>Starts a game.</extracomment>
        <translation>JOUER</translation>
    </message>
    <message>
        <source>ABORT</source>
        <extracomment>Stops the game in progress.</extracomment>
        <translation>ARRÊT</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <extracomment>Holds the game in progress until pressed again.</extracomment>
        <translation>PAUSE</translation>
    </message>
    <message>
        <source>EXIT</source>
        <extracomment>Ends the program.</extracomment>
        <translation>FIN</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Kelvoro&apos;s Typing Class: type the lit keys before the time-out bar runs out.

The high scores are kept in kelvoro.rec in the current directory, or with --data-home
in $XDG_DATA_HOME/kelvoro/ (~/.local/share/kelvoro/ when XDG_DATA_HOME is not set);
the desktop&apos;s launcher starts the game with --data-home.</source>
        <translation>Le cours de dactylo de Kelvoro&#xa0;: tapez les touches allumées avant que la barre de temps s&apos;épuise.

Les meilleurs scores sont conservés dans kelvoro.rec dans le dossier courant, ou avec --data-home
dans $XDG_DATA_HOME/kelvoro/ (~/.local/share/kelvoro/ si XDG_DATA_HOME n&apos;est pas défini)&#xa0;;
le lanceur du bureau démarre le jeu avec --data-home.</translation>
    </message>
    <message>
        <source>Keep the high scores in $XDG_DATA_HOME/kelvoro/ (created when missing) instead of the current directory.</source>
        <translation>Conserver les meilleurs scores dans $XDG_DATA_HOME/kelvoro/ (créé s&apos;il manque) au lieu du dossier courant.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;; see kelvoro --help</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»&#xa0;; voir kelvoro --help</translation>
    </message>
    <message>
        <source>--data-home needs XDG_DATA_HOME or HOME to be an absolute path</source>
        <translation>--data-home exige que XDG_DATA_HOME ou HOME soit un chemin absolu</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>impossible de créer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot enter %1</source>
        <translation>impossible d&apos;entrer dans %1</translation>
    </message>
    <message>
        <source>%1; the high scores stay in the current directory</source>
        <extracomment>%1 says why the folder cannot be used (cannot create or cannot enter it).</extracomment>
        <translation>%1&#xa0;; les meilleurs scores restent dans le dossier courant</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message>
        <source>PLACE YOUR FINGERS</source>
        <extracomment>The first of two lines, in capitals; the second says where.</extracomment>
        <translation>PLACEZ VOS DOIGTS</translation>
    </message>
    <message>
        <source>ON THE KEYBOARD</source>
        <translation>SUR LE CLAVIER</translation>
    </message>
</context>
<context>
    <name>Fields</name>
    <message>
        <source>SCORE</source>
        <extracomment>Capitals, as on a scoreboard; the caption may have to be drawn smaller when it is long.</extracomment>
        <translation>SCORE</translation>
    </message>
    <message>
        <source>HIGH SCORE</source>
        <translation>MEILLEUR SCORE</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <extracomment>The level of the key sets, 1 to 18.</extracomment>
        <translation>NIVEAU</translation>
    </message>
    <message>
        <source>ACCURACY</source>
        <extracomment>The share of keystrokes typed right.</extracomment>
        <translation>PRÉCISION</translation>
    </message>
</context>
<context>
    <name>GameHistory</name>
    <message>
        <source>Game History</source>
        <translation>Historique des parties</translation>
    </message>
    <message>
        <source>The history of your games in %1 cannot be used: %2.</source>
        <extracomment>%1 is the history file&apos;s path, %2 one of the reasons below.</extracomment>
        <translation>L&apos;historique de vos parties dans %1 est inutilisable&#xa0;: %2.</translation>
    </message>
    <message>
        <source>another program is using the file</source>
        <translation>un autre programme utilise le fichier</translation>
    </message>
    <message>
        <source>the file is damaged or is not a game history</source>
        <translation>le fichier est endommagé ou n&apos;est pas un historique de parties</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the file or its folder cannot be written</source>
        <translation>le fichier ou son dossier n&apos;est pas accessible en écriture</translation>
    </message>
    <message>
        <source>something that is not a file stands at its name</source>
        <translation>quelque chose qui n&apos;est pas un fichier porte son nom</translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation>le disque a signalé une erreur</translation>
    </message>
    <message>
        <source>it was written by a newer version of the game</source>
        <translation>le fichier a été écrit par une version plus récente du jeu</translation>
    </message>
    <message>
        <source>Your games are kept beside it and written to it once it can be used again.</source>
        <translation>Vos parties sont conservées à côté et y seront écrites dès qu&apos;il sera de nouveau utilisable.</translation>
    </message>
    <message>
        <source>This game could not be kept: it is written with your next game if the file can be used by then, and lost if you close the game first.</source>
        <translation>Cette partie n&apos;a pas pu être conservée&#xa0;: elle sera écrite avec votre prochaine partie si le fichier est utilisable d&apos;ici là, et perdue si vous fermez le jeu avant.</translation>
    </message>
</context>
<context>
    <name>GameOver</name>
    <message>
        <source>Practice Makes Perfect !</source>
        <extracomment>A motto of encouragement over &quot;Game Over&quot;.</extracomment>
        <translation>Rien ne vaut l&apos;entraînement !</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Partie terminée</translation>
    </message>
    <message>
        <source>Press any key to continue</source>
        <extracomment>Also under the high-score list.</extracomment>
        <translation>Appuyez sur une touche</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Kelvoro&apos;s Help</source>
        <translation>Aide de Kelvoro</translation>
    </message>
</context>
<context>
    <name>HighScores</name>
    <message>
        <source>High Scores</source>
        <translation>Palmarès</translation>
    </message>
    <message>
        <source>New High Score</source>
        <extracomment>Blinks while the player types a name for a score that made the list.</extracomment>
        <translation>Nouveau record</translation>
    </message>
    <message>
        <source>  Please enter your name  </source>
        <extracomment>The spaces on both sides widen its black cell over the text before it.</extracomment>
        <translation>  Entrez votre nom  </translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <extracomment>The name of this translation&apos;s language in that language, as the Language menu offers it: Deutsch, Français, Español.</extracomment>
        <translation>Français</translation>
    </message>
</context>
<context>
    <name>LayoutChooser</name>
    <message>
        <source>Type a part of the layout&apos;s name</source>
        <extracomment>Shown in the empty filter field above the list of layouts.</extracomment>
        <translation>Tapez une partie du nom de la disposition</translation>
    </message>
    <message>
        <source>Reading the keyboard layouts…</source>
        <extracomment>Under the list while the system&apos;s layouts are listed (it takes a second or two).</extracomment>
        <translation>Lecture des dispositions de clavier…</translation>
    </message>
    <message>
        <source>No layout has that name.</source>
        <translation>Aucune disposition ne porte ce nom.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation>Très lente</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lente</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>Très rapide</translation>
    </message>
    <message>
        <source>User Define</source>
        <translation>Personnalisée</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>ON</source>
        <extracomment>The sound switched on.</extracomment>
        <translation>ACTIVÉ</translation>
    </message>
    <message>
        <source>OFF</source>
        <extracomment>The sound switched off.</extracomment>
        <translation>DÉSACTIVÉ</translation>
    </message>
    <message>
        <source>Key Sets</source>
        <translation>Séries de touches</translation>
    </message>
    <message>
        <source>User Key Set</source>
        <extracomment>Also the caption of the box that says no keys were typed into it.</extracomment>
        <translation>Ma série de touches</translation>
    </message>
    <message>
        <source>Predefined Key Sets</source>
        <translation>Séries prédéfinies</translation>
    </message>
    <message>
        <source>LEVEL %1</source>
        <extracomment>%1 is the level&apos;s number, 1 to 18, padded to two places.</extracomment>
        <translation>NIVEAU %1</translation>
    </message>
    <message>
        <source>Keyboard Layout</source>
        <translation>Disposition du clavier</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>List</source>
        <extracomment>Shows the high-score list.</extracomment>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>Empties the high-score list.</extracomment>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About this software</source>
        <translation>À propos de ce logiciel</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Follow the desktop</source>
        <extracomment>The language item that takes the desktop&apos;s language, whichever the game then speaks.</extracomment>
        <translation>Comme le bureau</translation>
    </message>
    <message>
        <source>Adaptive</source>
        <extracomment>Key Sets menu: each game brings the keys the player needs most</extracomment>
        <translation>Adaptatif</translation>
    </message>
    <message>
        <source>Other layout…</source>
        <extracomment>Keyboard Layout menu: opens the window that lists every layout.</extracomment>
        <translation>Autre disposition…</translation>
    </message>
</context>
<context>
    <name>OwnKeySet</name>
    <message>
        <source>Key in the characters you want to practice. Press &lt;Enter&gt; when ready</source>
        <translation>Tapez les caractères à travailler, puis appuyez sur &lt;Entrée&gt;</translation>
    </message>
</context>
<context>
    <name>SpeedDialog</name>
    <message>
        <source>Please enter the desired time delay between two key events.</source>
        <translation>Veuillez saisir le délai voulu entre deux touches.</translation>
    </message>
    <message>
        <source>seconds/1000</source>
        <translation>secondes/1000</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>1 game recorded.</source>
        <translation>1 partie enregistrée.</translation>
    </message>
    <message>
        <source>%1 games recorded.</source>
        <extracomment>%1 is the number of games, 0 or more than 1, written as the language writes numbers.</extracomment>
        <translation>%1 parties enregistrées.</translation>
    </message>
    <message>
        <source>How often each key was missed in your last %1 games:</source>
        <extracomment>Over a keyboard whose keys are tinted by how often they were missed; %1 is a number of games.</extracomment>
        <translation>Combien de fois chaque touche a été manquée lors de vos %1 dernières parties :</translation>
    </message>
    <message>
        <source>Keys without a tint were not among the targets.</source>
        <translation>Les touches sans teinte n&apos;étaient pas parmi les cibles.</translation>
    </message>
    <message>
        <source>No key was missed in your last %1 games.</source>
        <extracomment>%1 is a number of games.</extracomment>
        <translation>Aucune touche manquée lors de vos %1 dernières parties.</translation>
    </message>
    <message>
        <source>Your weakest keys:   %1</source>
        <extracomment>%1 is the keys, most missed first, three spaces between two.</extracomment>
        <translation>Vos touches les plus faibles :   %1</translation>
    </message>
    <message>
        <source>Practise my weak keys</source>
        <translation>Travailler mes touches faibles</translation>
    </message>
    <message>
        <source>Your own key set is now:   %1   Click %2 to practise it.</source>
        <extracomment>%1 is the keys now in the own key set, %2 the word on the button that starts a game.</extracomment>
        <translation>Votre série de touches est maintenant :   %1   Cliquez sur %2 pour la travailler.</translation>
    </message>
    <message>
        <source>Space</source>
        <extracomment>The name of the space bar among the weakest keys.</extracomment>
        <translation>Espace</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>Under the tint&apos;s scale: a share of the keystrokes of a key that were missed; %1 is a number.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 % or more</source>
        <extracomment>The scale&apos;s last mark, the darkest tint; %1 is a number.</extracomment>
        <translation>%1 % ou plus</translation>
    </message>
</context>
<context>
    <name>StatisticsChart</name>
    <message>
        <source>The chart library kelvoro_history_chart was not found.</source>
        <translation>La bibliothèque de graphiques kelvoro_history_chart est introuvable.</translation>
    </message>
    <message>
        <source>The chart cannot be shown: %1</source>
        <extracomment>%1 says why: that the library was not found, or the system&apos;s own words.</extracomment>
        <translation>Le graphique ne peut pas être affiché&#xa0;: %1</translation>
    </message>
    <message>
        <source>Your latest games</source>
        <translation>Vos dernières parties</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Accuracy (%)</source>
        <translation>Précision (%)</translation>
    </message>
    <message>
        <source>Characters per minute</source>
        <translation>Caractères par minute</translation>
    </message>
    <message>
        <source>No games yet</source>
        <translation>Aucune partie pour l&apos;instant</translation>
    </message>
    <message>
        <source>Games %1 to %2</source>
        <extracomment>%1 and %2 are the days of the first and the last game shown, written as the day format says.</extracomment>
        <translation>Parties du %1 au %2</translation>
    </message>
    <message>
        <source>% and chars/min</source>
        <translation>% et caractères/min</translation>
    </message>
    <message>
        <source>d MMM yyyy</source>
        <extracomment>The day format in QDateTime&apos;s notation: d day, MM month as a number, MMM its English abbreviation, yyyy year. Month names stay English whatever the language, so write MM.</extracomment>
        <translation>dd/MM/yyyy</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Welcome to Kelvoro&apos;s Typing Class</source>
        <translation>Bienvenue au cours de dactylo de Kelvoro</translation>
    </message>
</context>
</TS>
