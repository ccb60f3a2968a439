// The Spanish record: every text of the English defaults, translated.
#include "scene/content/SpanishLocalization.h"

namespace Stackfall::Content {

// Fills a fresh localization record field by field and returns it by value, so each call gives an
// independent copy. A field that is not assigned here keeps the value the record was constructed
// with, so a newly added text needs its own line. The accented letters and opening marks are
// written directly in the literals, so the file's encoding must be preserved.
Model::Localization SpanishLocalization() {
    Model::Localization texts;
    texts.nextPiece = "SIGUIENTE";
    texts.score = "PUNTOS";
    texts.lines = "LÍNEAS";
    texts.level = "NIVEL";
    texts.gameFinished = "FIN DEL JUEGO";
    texts.gamePaused = "JUEGO EN PAUSA";
    texts.playAgain = "JUGAR DE NUEVO";
    texts.resume = "REANUDAR";
    texts.newGame = "NUEVA PARTIDA";
    texts.settings = "AJUSTES";
    texts.music = "MÚSICA";
    texts.screenButtons = "BOTONES EN PANTALLA";
    texts.theme = "TEMA";
    texts.defaultTheme = "PREDETERMINADO";
    texts.autumnTheme = "OTOÑO";
    texts.summerTheme = "VERANO";
    texts.tealTheme = "TURQUESA";
    texts.close = "CERRAR";
    texts.extraLife = "CONTINUAR CON ANUNCIO";
    texts.backgrounds = "FONDOS";
    texts.background1 = "BOSQUE";
    texts.background2 = "CUEVA DE LAVA";
    texts.background3 = "TEMPLO DE HIELO";
    texts.background4 = "CIUDAD CIBERNÉTICA";
    texts.achievements = "LOGROS";
    texts.noInternet = "SIN CONEXIÓN A INTERNET";
    texts.accept = "ACEPTAR";
    texts.playOffline = "¿JUGAR SIN CONEXIÓN?";
    texts.yes = "SÍ";
    texts.no = "NO";
    texts.levelComplete = "¡NIVEL COMPLETADO!";
    texts.nextLevel = "SIGUIENTE NIVEL";
    texts.restartLevel = "REINICIAR NIVEL";
    texts.vibration = "VIBRACIÓN";
    texts.loading = "CARGANDO...";
    texts.wordGreat = "¡GENIAL!";
    texts.wordAwesome = "¡ASOMBROSO!";
    texts.wordAmazing = "¡INCREÍBLE!";
    texts.wordPerfect = "¡PERFECTO!";
    texts.adTag = "ANUNCIO  ·  STACKFALL";
    // The numbered braces in the texts below mark where a value goes; keep them intact when
    // rewording.
    texts.adCloseIn = "Podrás cerrarlo en {0}";
    texts.adRewardIn = "Recompensa en {0}";
    texts.adNoEarlyReward = "Si lo cierras antes, no hay recompensa";
    texts.adTryBackground = "Prueba el fondo {0}";
    texts.adCoolOff = "Refréscate en el {0}";
    // Two values: {0} is the place to open and {1} the entry to choose there. Swapping the numbers
    // would swap the names in the sentence.
    texts.adPickBackground = "Pausa el juego, abre {0} y elige {1}.";
    texts.adPlayTheme = "Juega con el tema {0}";
    texts.adTryTheme = "Dale una oportunidad al tema {0}";
    texts.adChooseTheme = "Abre {0} desde el menú de pausa y elige {1}.";
    texts.adFourRows = "Borra cuatro filas a la vez";
    // The 800 is plain text and does not follow the scoring rules if they change.
    texts.adFourRowsHow = "Cuatro filas de una vez dan 800 puntos. ¡Apila y suelta!";
    texts.newBest = "¡NUEVO RÉCORD!";
    texts.best = "RÉCORD";
    texts.statistics = "ESTADÍSTICAS";
    texts.gamesPlayed = "PARTIDAS JUGADAS";
    texts.linesCleared = "LÍNEAS COMPLETADAS";
    texts.bestScore = "MEJOR PUNTUACIÓN";
    texts.bestLevel = "MEJOR NIVEL";
    texts.clears2 = "2 FILAS A LA VEZ";
    texts.clears3 = "3 FILAS A LA VEZ";
    texts.clears4 = "4 FILAS A LA VEZ";
    texts.piecesPlaced = "PIEZAS COLOCADAS";
    texts.timePlayed = "TIEMPO DE JUEGO";
    texts.bestGames = "MEJORES PARTIDAS";
    texts.date = "FECHA";
    texts.noScoresYet = "AÚN NO HAY PUNTUACIONES";
    // Day first, so 5 March 2024 reads 05/03/2024. The pattern letters stay DD, MM and YYYY and
    // are not translated to the Spanish AAAA.
    texts.dateFormat = "DD/MM/YYYY";
    texts.moreOptions = "MÁS OPCIONES";
    texts.keyRepeatDelay = "RETARDO";
    texts.keyRepeatInterval = "REPETICIÓN";
    texts.fastSoftDrop = "BAJADA RÁPIDA";
    texts.musicVolume = "VOLUMEN MÚSICA";
    texts.effectsVolume = "VOLUMEN EFECTOS";
    texts.blockPatterns = "TRAMAS EN BLOQUES";
    texts.contrastShadow = "SOMBRA CONTRASTADA";
    texts.focusPause = "PAUSA AL SALIR";
    texts.back = "VOLVER";
    // Spanish writes a decimal comma: 1,5 rather than 1.5.
    texts.decimalPoint = ",";
    return texts;
}

} // namespace Stackfall::Content
