<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AdaptivePractice</name>
    <message>
        <source>Adaptive practice: how fast and how surely you type each key</source>
        <translation>Práctica adaptativa: con qué rapidez y seguridad escribes cada tecla</translation>
    </message>
    <message>
        <source>Before GO and after a game, the bar on each key in play shows its confidence: red below 50 %, amber below 100 %, green at 100 %, when you type it well within the time between targets without missing it. The keys still to come are dimmed.</source>
        <extracomment>How the keyboard of the game window shows adaptive practice between games.</extracomment>
        <translation>Antes de GO y después de una partida, la barra de cada tecla en juego muestra su seguridad: roja por debajo del 50 %, ámbar por debajo del 100 %, verde al 100 %, cuando la escribes con holgura en el tiempo entre dos objetivos sin fallarla. Las teclas que aún han de venir aparecen atenuadas.</translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>A table column: the character of the key.</extracomment>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>Reaction time</source>
        <extracomment>A table column: the time from a target&apos;s appearance to its right keystroke, smoothed.</extracomment>
        <translation>Tiempo de reacción</translation>
    </message>
    <message>
        <source>Confidence</source>
        <translation>Seguridad</translation>
    </message>
    <message>
        <source>State</source>
        <extracomment>A table column: whether the key is in play, comes next or is pinned.</extracomment>
        <translation>Estado</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <extracomment>%1 is a number of milliseconds.</extracomment>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>not measured yet</source>
        <translation>aún sin medir</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>%1 is a whole number; 100 % is fast enough.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>in play</source>
        <translation>en juego</translation>
    </message>
    <message>
        <source>comes next</source>
        <translation>viene a continuación</translation>
    </message>
    <message>
        <source>pinned</source>
        <translation>fijada</translation>
    </message>
    <message>
        <source>Next to come: %1. They join once every key in play has reached 100 %.</source>
        <extracomment>%1 is the keys that join next, one after another.</extracomment>
        <translation>A continuación vienen: %1. Se añaden en cuanto cada tecla en juego ha alcanzado el 100 %.</translation>
    </message>
    <message>
        <source>Every key is in play.</source>
        <translation>Todas las teclas están en juego.</translation>
    </message>
    <message>
        <source>Pin as focus</source>
        <extracomment>A button: makes the key chosen in the table the focus of every adaptive game.</extracomment>
        <translation>Fijar como foco</translation>
    </message>
    <message>
        <source>Unpin</source>
        <extracomment>A button: no key is the focus any more.</extracomment>
        <translation>Soltar</translation>
    </message>
    <message>
        <source>%1 is pinned: every adaptive game makes it the focus, with at most a third of the targets.</source>
        <extracomment>%1 is the pinned key.</extracomment>
        <translation>%1 está fijada: cada partida adaptativa la convierte en su foco, con un tercio de los objetivos como mucho.</translation>
    </message>
    <message>
        <source>No key is pinned: each game makes the least confident key its focus.</source>
        <translation>No hay ninguna tecla fijada: cada partida toma como foco la tecla menos segura.</translation>
    </message>
</context>
<context>
    <name>BonusRound</name>
    <message>
        <source>Key in the above characters as fast as you can!</source>
        <extracomment>Under a line of characters to type.</extracomment>
        <translation>¡Teclea los caracteres de arriba lo más rápido que puedas!</translation>
    </message>
    <message>
        <source>Time:</source>
        <extracomment>The caption of the seconds left, drawn in the accuracy&apos;s field.</extracomment>
        <translation>Tiempo:</translation>
    </message>
</context>
<context>
    <name>Boxes</name>
    <message>
        <source>Error</source>
        <extracomment>The caption of a message box that has no caption of its own.</extracomment>
        <translation>Error</translation>
    </message>
    <message>
        <source>Error in reading file</source>
        <translation>Error al leer el archivo</translation>
    </message>
    <message>
        <source>Error in writing file</source>
        <translation>Error al escribir el archivo</translation>
    </message>
    <message>
        <source>High Scores List is invalid</source>
        <translation>La lista de récords no es válida</translation>
    </message>
    <message>
        <source>Now, you are the typing master!</source>
        <extracomment>Shown when the player has reached the fastest speed.</extracomment>
        <translation>¡Ahora eres un maestro de la mecanografía!</translation>
    </message>
    <message>
        <source>My Good!</source>
        <extracomment>The caption of the typing-master box: an exclamation of praise.</extracomment>
        <translation>¡Muy bien!</translation>
    </message>
    <message>
        <source>Key Set</source>
        <extracomment>The caption of the box that shows a level&apos;s keys.</extracomment>
        <translation>Grupo de teclas</translation>
    </message>
    <message>
        <source>Keys: %1</source>
        <extracomment>%1 is the level&apos;s characters, one after another, as the keyboard layout places them.</extracomment>
        <translation>Teclas: %1</translation>
    </message>
    <message>
        <source>Keys: All Keys </source>
        <translation>Teclas: todas las teclas </translation>
    </message>
    <message>
        <source> Suggestion: use index finger</source>
        <extracomment>The second line of the first level&apos;s box, under its keys; it starts with a space.</extracomment>
        <translation> Consejo: usa el índice</translation>
    </message>
    <message>
        <source>User Defined Speed</source>
        <translation>Velocidad personalizada</translation>
    </message>
    <message>
        <source>No keys were typed, so the key set stays as it was.</source>
        <translation>No has pulsado ninguna tecla, así que el grupo de teclas no cambia.</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>GO</source>
        <extracomment>Starts a game.</extracomment>
        <translation>JUGAR</translation>
    </message>
    <message>
        <source>ABORT</source>
        <extracomment>Stops the game in progress.</extracomment>
        <translation>PARAR</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <extracomment>Holds the game in progress until pressed again.</extracomment>
        <translation>PAUSA</translation>
    </message>
    <message>
        <source>EXIT</source>
        <extracomment>Ends the program.</extracomment>
        <translation>SALIR</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Kelvoro&apos;s Typing Class: type the lit keys before the time-out bar runs out.

The high scores are kept in kelvoro.rec in the current directory, or with --data-home
in $XDG_DATA_HOME/kelvoro/ (~/.local/share/kelvoro/ when XDG_DATA_HOME is not set);
the desktop&apos;s launcher starts the game with --data-home.</source>
        <translation>La clase de mecanografía de Kelvoro: pulsa las teclas iluminadas antes de que se agote la barra de tiempo.

Las mejores puntuaciones se guardan en kelvoro.rec en el directorio actual o, con --data-home,
en $XDG_DATA_HOME/kelvoro/ (~/.local/share/kelvoro/ si XDG_DATA_HOME no está definida);
el lanzador del escritorio inicia el juego con --data-home.</translation>
    </message>
    <message>
        <source>Keep the high scores in $XDG_DATA_HOME/kelvoro/ (created when missing) instead of the current directory.</source>
        <translation>Guardar las mejores puntuaciones en $XDG_DATA_HOME/kelvoro/ (se crea si falta) en lugar del directorio actual.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;; see kelvoro --help</source>
        <translation>argumento inesperado «%1»; consulta kelvoro --help</translation>
    </message>
    <message>
        <source>--data-home needs XDG_DATA_HOME or HOME to be an absolute path</source>
        <translation>--data-home necesita que XDG_DATA_HOME o HOME sea una ruta absoluta</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>no se puede crear %1: %2</translation>
    </message>
    <message>
        <source>cannot enter %1</source>
        <translation>no se puede entrar en %1</translation>
    </message>
    <message>
        <source>%1; the high scores stay in the current directory</source>
        <extracomment>%1 says why the folder cannot be used (cannot create or cannot enter it).</extracomment>
        <translation>%1; las mejores puntuaciones se quedan en el directorio actual</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message>
        <source>PLACE YOUR FINGERS</source>
        <extracomment>The first of two lines, in capitals; the second says where.</extracomment>
        <translation>COLOCA LOS DEDOS</translation>
    </message>
    <message>
        <source>ON THE KEYBOARD</source>
        <translation>SOBRE EL TECLADO</translation>
    </message>
</context>
<context>
    <name>Fields</name>
    <message>
        <source>SCORE</source>
        <extracomment>Capitals, as on a scoreboard; the caption may have to be drawn smaller when it is long.</extracomment>
        <translation>PUNTOS</translation>
    </message>
    <message>
        <source>HIGH SCORE</source>
        <translation>RÉCORD</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <extracomment>The level of the key sets, 1 to 18.</extracomment>
        <translation>NIVEL</translation>
    </message>
    <message>
        <source>ACCURACY</source>
        <extracomment>The share of keystrokes typed right.</extracomment>
        <translation>PRECISIÓN</translation>
    </message>
</context>
<context>
    <name>GameHistory</name>
    <message>
        <source>Game History</source>
        <translation>Historial de partidas</translation>
    </message>
    <message>
        <source>The history of your games in %1 cannot be used: %2.</source>
        <extracomment>%1 is the history file&apos;s path, %2 one of the reasons below.</extracomment>
        <translation>No se puede usar el historial de tus partidas en %1: %2.</translation>
    </message>
    <message>
        <source>another program is using the file</source>
        <translation>otro programa está usando el archivo</translation>
    </message>
    <message>
        <source>the file is damaged or is not a game history</source>
        <translation>el archivo está dañado o no es un historial de partidas</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the file or its folder cannot be written</source>
        <translation>no se puede escribir en el archivo o en su carpeta</translation>
    </message>
    <message>
        <source>something that is not a file stands at its name</source>
        <translation>en su lugar hay algo que no es un archivo</translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation>el disco ha informado de un error</translation>
    </message>
    <message>
        <source>it was written by a newer version of the game</source>
        <translation>el archivo es de una versión más reciente del juego</translation>
    </message>
    <message>
        <source>Your games are kept beside it and written to it once it can be used again.</source>
        <translation>Tus partidas se guardan a su lado y se escribirán en él en cuanto pueda volver a usarse.</translation>
    </message>
    <message>
        <source>This game could not be kept: it is written with your next game if the file can be used by then, and lost if you close the game first.</source>
        <translation>No se pudo guardar esta partida: se escribirá con tu próxima partida si para entonces el archivo puede usarse, y se perderá si cierras el juego antes.</translation>
    </message>
</context>
<context>
    <name>GameOver</name>
    <message>
        <source>Practice Makes Perfect !</source>
        <extracomment>A motto of encouragement over &quot;Game Over&quot;.</extracomment>
        <translation>¡La práctica hace al maestro!</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Fin de la partida</translation>
    </message>
    <message>
        <source>Press any key to continue</source>
        <extracomment>Also under the high-score list.</extracomment>
        <translation>Pulsa una tecla para seguir</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Kelvoro&apos;s Help</source>
        <translation>Ayuda de Kelvoro</translation>
    </message>
</context>
<context>
    <name>HighScores</name>
    <message>
        <source>High Scores</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>New High Score</source>
        <extracomment>Blinks while the player types a name for a score that made the list.</extracomment>
        <translation>Nuevo récord</translation>
    </message>
    <message>
        <source>  Please enter your name  </source>
        <extracomment>The spaces on both sides widen its black cell over the text before it.</extracomment>
        <translation>  Escribe tu nombre  </translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <extracomment>The name of this translation&apos;s language in that language, as the Language menu offers it: Deutsch, Français, Español.</extracomment>
        <translation>Español</translation>
    </message>
</context>
<context>
    <name>LayoutChooser</name>
    <message>
        <source>Type a part of the layout&apos;s name</source>
        <extracomment>Shown in the empty filter field above the list of layouts.</extracomment>
        <translation>Escriba una parte del nombre de la distribución</translation>
    </message>
    <message>
        <source>Reading the keyboard layouts…</source>
        <extracomment>Under the list while the system&apos;s layouts are listed (it takes a second or two).</extracomment>
        <translation>Leyendo las distribuciones de teclado…</translation>
    </message>
    <message>
        <source>No layout has that name.</source>
        <translation>Ninguna distribución tiene ese nombre.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation>Muy lenta</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Moderada</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápida</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>Muy rápida</translation>
    </message>
    <message>
        <source>User Define</source>
        <translation>Personalizada</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>ON</source>
        <extracomment>The sound switched on.</extracomment>
        <translation>ACTIVADO</translation>
    </message>
    <message>
        <source>OFF</source>
        <extracomment>The sound switched off.</extracomment>
        <translation>DESACTIVADO</translation>
    </message>
    <message>
        <source>Key Sets</source>
        <translation>Grupos de teclas</translation>
    </message>
    <message>
        <source>User Key Set</source>
        <extracomment>Also the caption of the box that says no keys were typed into it.</extracomment>
        <translation>Grupo de teclas propio</translation>
    </message>
    <message>
        <source>Predefined Key Sets</source>
        <translation>Grupos predefinidos</translation>
    </message>
    <message>
        <source>LEVEL %1</source>
        <extracomment>%1 is the level&apos;s number, 1 to 18, padded to two places.</extracomment>
        <translation>NIVEL %1</translation>
    </message>
    <message>
        <source>Keyboard Layout</source>
        <translation>Distribución del teclado</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>List</source>
        <extracomment>Shows the high-score list.</extracomment>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>Empties the high-score list.</extracomment>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About this software</source>
        <translation>Acerca de este programa</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Follow the desktop</source>
        <extracomment>The language item that takes the desktop&apos;s language, whichever the game then speaks.</extracomment>
        <translation>Como el escritorio</translation>
    </message>
    <message>
        <source>Adaptive</source>
        <extracomment>Key Sets menu: each game brings the keys the player needs most</extracomment>
        <translation>Adaptativo</translation>
    </message>
    <message>
        <source>Other layout…</source>
        <extracomment>Keyboard Layout menu: opens the window that lists every layout.</extracomment>
        <translation>Otra distribución…</translation>
    </message>
</context>
<context>
    <name>OwnKeySet</name>
    <message>
        <source>Key in the characters you want to practice. Press &lt;Enter&gt; when ready</source>
        <translation>Teclea los caracteres que quieres practicar. Pulsa &lt;Intro&gt; cuando termines</translation>
    </message>
</context>
<context>
    <name>SpeedDialog</name>
    <message>
        <source>Please enter the desired time delay between two key events.</source>
        <translation>Introduce el tiempo deseado entre dos teclas.</translation>
    </message>
    <message>
        <source>seconds/1000</source>
        <translation>segundos/1000</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>1 game recorded.</source>
        <translation>1 partida registrada.</translation>
    </message>
    <message>
        <source>%1 games recorded.</source>
        <extracomment>%1 is the number of games, 0 or more than 1, written as the language writes numbers.</extracomment>
        <translation>%1 partidas registradas.</translation>
    </message>
    <message>
        <source>How often each key was missed in your last %1 games:</source>
        <extracomment>Over a keyboard whose keys are tinted by how often they were missed; %1 is a number of games.</extracomment>
        <translation>Cuántas veces se falló cada tecla en tus últimas %1 partidas:</translation>
    </message>
    <message>
        <source>Keys without a tint were not among the targets.</source>
        <translation>Las teclas sin color no estuvieron entre los objetivos.</translation>
    </message>
    <message>
        <source>No key was missed in your last %1 games.</source>
        <extracomment>%1 is a number of games.</extracomment>
        <translation>No fallaste ninguna tecla en tus últimas %1 partidas.</translation>
    </message>
    <message>
        <source>Your weakest keys:   %1</source>
        <extracomment>%1 is the keys, most missed first, three spaces between two.</extracomment>
        <translation>Tus teclas más débiles:   %1</translation>
    </message>
    <message>
        <source>Practise my weak keys</source>
        <translation>Practicar mis teclas débiles</translation>
    </message>
    <message>
        <source>Your own key set is now:   %1   Click %2 to practise it.</source>
        <extracomment>%1 is the keys now in the own key set, %2 the word on the button that starts a game.</extracomment>
        <translation>Tu grupo de teclas propio es ahora:   %1   Haz clic en %2 para practicarlo.</translation>
    </message>
    <message>
        <source>Space</source>
        <extracomment>The name of the space bar among the weakest keys.</extracomment>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>Under the tint&apos;s scale: a share of the keystrokes of a key that were missed; %1 is a number.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 % or more</source>
        <extracomment>The scale&apos;s last mark, the darkest tint; %1 is a number.</extracomment>
        <translation>%1 % o más</translation>
    </message>
</context>
<context>
    <name>StatisticsChart</name>
    <message>
        <source>The chart library kelvoro_history_chart was not found.</source>
        <translation>No se encontró la biblioteca de gráficos kelvoro_history_chart.</translation>
    </message>
    <message>
        <source>The chart cannot be shown: %1</source>
        <extracomment>%1 says why: that the library was not found, or the system&apos;s own words.</extracomment>
        <translation>No se puede mostrar el gráfico: %1</translation>
    </message>
    <message>
        <source>Your latest games</source>
        <translation>Tus últimas partidas</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Accuracy (%)</source>
        <translation>Precisión (%)</translation>
    </message>
    <message>
        <source>Characters per minute</source>
        <translation>Pulsaciones por minuto</translation>
    </message>
    <message>
        <source>No games yet</source>
        <translation>Aún no hay partidas</translation>
    </message>
    <message>
        <source>Games %1 to %2</source>
        <extracomment>%1 and %2 are the days of the first and the last game shown, written as the day format says.</extracomment>
        <translation>Partidas del %1 al %2</translation>
    </message>
    <message>
        <source>% and chars/min</source>
        <translation>% y pulsaciones/min</translation>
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
        <translation>Bienvenido a la clase de mecanografía de Kelvoro</translation>
    </message>
</context>
</TS>
