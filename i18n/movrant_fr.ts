<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About MyApp</source>
        <translation>À propos de MyApp</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Application Title</source>
        <translation>Titre de l&apos;application</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Best Euro Tool</source>
        <translation>Meilleur outil euro</translation>
    </message>
    <message>
        <source>All 24 currencies in one click: ready for the euro!</source>
        <translation>Les 24 devises en un clic&#xa0;: prêt pour l&apos;euro&#xa0;!</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
</context>
<context>
    <name>AppInfo</name>
    <message>
        <source>Version %1.%2</source>
        <translation>Version %1.%2</translation>
    </message>
</context>
<context>
    <name>ConverterMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Edit Mode</source>
        <translation>Mode é&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Normal Mode</source>
        <translation>Mode &amp;normal</translation>
    </message>
    <message>
        <source>&amp;Integers Only</source>
        <translation>&amp;Entiers seulement</translation>
    </message>
    <message>
        <source>&amp;1 Decimal</source>
        <translation>&amp;1 décimale</translation>
    </message>
    <message>
        <source>&amp;2 Decimals</source>
        <translation>&amp;2 décimales</translation>
    </message>
    <message>
        <source>Switch to &amp;US Dollar Base</source>
        <translation>Passer à la base dollar &amp;US</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Movrant Help...</source>
        <translation>Aide de &amp;Movrant...</translation>
    </message>
    <message>
        <source>&amp;About Movrant...</source>
        <translation>À &amp;propos de Movrant...</translation>
    </message>
    <message>
        <source>&amp;Cancel Edit Mode</source>
        <translation>&amp;Annuler la modification</translation>
    </message>
</context>
<context>
    <name>ConverterWindow</name>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Make a conversion and then While the cursor is inside a text box Press and Hold {F9}</source>
        <translation>Faites une conversion puis, le curseur dans une zone de texte, maintenez {F9} enfoncée</translation>
    </message>
    <message>
        <source>Please enter amount here &gt;&gt;&gt;&gt;</source>
        <translation>Saisissez le montant ici &gt;&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Check the rate of %1</source>
        <translation>Vérifiez le taux&#xa0;: %1</translation>
    </message>
    <message>
        <source>Please enter a number</source>
        <translation>Veuillez saisir un nombre</translation>
    </message>
    <message>
        <source>Sorry, Can&apos;t Exit while in Edit Mode</source>
        <translation>Désolé, impossible de quitter en mode édition</translation>
    </message>
    <message>
        <source>Too long: %1 characters at most</source>
        <translation>Trop long&#xa0;: %1 caractères au plus</translation>
    </message>
    <message>
        <source>Edit the rates, then Tools &gt; Normal Mode (Ctrl+N) checks and keeps them; Esc discards the changes</source>
        <translation>Modifiez les taux, puis Outils &gt; Mode normal (Ctrl+N) les vérifie et les garde&#xa0;; Échap annule les modifications</translation>
    </message>
</context>
<context>
    <name>Currency</name>
    <message>
        <source>Austrian Schilling</source>
        <translation>Schilling autrichien</translation>
    </message>
    <message>
        <source>Belgian Franc</source>
        <translation>Franc belge</translation>
    </message>
    <message>
        <source>Brazilian Real</source>
        <translation>Real brésilien</translation>
    </message>
    <message>
        <source>Canadian Dollar</source>
        <translation>Dollar canadien</translation>
    </message>
    <message>
        <source>China Renminbi</source>
        <translation>Renminbi chinois</translation>
    </message>
    <message>
        <source>Danish Krone</source>
        <translation>Couronne danoise</translation>
    </message>
    <message>
        <source>Dutch Guilder</source>
        <translation>Florin néerlandais</translation>
    </message>
    <message>
        <source>Finnish Markka</source>
        <translation>Mark finlandais</translation>
    </message>
    <message>
        <source>French Franc</source>
        <translation>Franc français</translation>
    </message>
    <message>
        <source>German Mark</source>
        <translation>Mark allemand</translation>
    </message>
    <message>
        <source>Greek Drachma</source>
        <translation>Drachme grecque</translation>
    </message>
    <message>
        <source>Iceland Krona</source>
        <translation>Couronne islandaise</translation>
    </message>
    <message>
        <source>Irish Punt</source>
        <translation>Livre irlandaise</translation>
    </message>
    <message>
        <source>Italian Lira</source>
        <translation>Lire italienne</translation>
    </message>
    <message>
        <source>Luxembrg. Franc</source>
        <translation>Franc luxembourgeois</translation>
    </message>
    <message>
        <source>Norwegian Krone</source>
        <translation>Couronne norvégienne</translation>
    </message>
    <message>
        <source>Port.Escudo</source>
        <translation>Escudo portugais</translation>
    </message>
    <message>
        <source>Spanish Peseta</source>
        <translation>Peseta espagnole</translation>
    </message>
    <message>
        <source>Swedish Krona</source>
        <translation>Couronne suédoise</translation>
    </message>
    <message>
        <source>Swiss Franc</source>
        <translation>Franc suisse</translation>
    </message>
    <message>
        <source>British Pound</source>
        <translation>Livre sterling</translation>
    </message>
    <message>
        <source>Japanese Yen</source>
        <translation>Yen japonais</translation>
    </message>
    <message>
        <source>US Dollar</source>
        <translation>Dollar américain</translation>
    </message>
    <message>
        <source>Euro</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>Austrian Schilling</source>
        <comment>caption</comment>
        <translation>Schilling autrichien</translation>
    </message>
    <message>
        <source>Belgian Franc</source>
        <comment>caption</comment>
        <translation>Franc belge</translation>
    </message>
    <message>
        <source>Brazilian Real</source>
        <comment>caption</comment>
        <translation>Real brésilien</translation>
    </message>
    <message>
        <source>Canadian Dollar</source>
        <comment>caption</comment>
        <translation>Dollar canadien</translation>
    </message>
    <message>
        <source>China Renminbi</source>
        <comment>caption</comment>
        <translation>Renminbi chinois</translation>
    </message>
    <message>
        <source>Danish Krone</source>
        <comment>caption</comment>
        <translation>Couronne danoise</translation>
    </message>
    <message>
        <source>Dutch Guilder</source>
        <comment>caption</comment>
        <translation>Florin néerlandais</translation>
    </message>
    <message>
        <source>Finnish Markka</source>
        <comment>caption</comment>
        <translation>Mark finlandais</translation>
    </message>
    <message>
        <source>French Franc</source>
        <comment>caption</comment>
        <translation>Franc français</translation>
    </message>
    <message>
        <source>German Mark</source>
        <comment>caption</comment>
        <translation>Mark allemand</translation>
    </message>
    <message>
        <source>Greek Drachma</source>
        <comment>caption</comment>
        <translation>Drachme grecque</translation>
    </message>
    <message>
        <source>Iceland Krona</source>
        <comment>caption</comment>
        <translation>Cour. islandaise</translation>
    </message>
    <message>
        <source>Irish Punt</source>
        <comment>caption</comment>
        <translation>Livre irlandaise</translation>
    </message>
    <message>
        <source>Italian Lira</source>
        <comment>caption</comment>
        <translation>Lire italienne</translation>
    </message>
    <message>
        <source>Luxembrg. Franc</source>
        <comment>caption</comment>
        <translation>Franc luxemb.</translation>
    </message>
    <message>
        <source>Norwegian Krone</source>
        <comment>caption</comment>
        <translation>Cour. norvégienne</translation>
    </message>
    <message>
        <source>Port.Escudo</source>
        <comment>caption</comment>
        <translation>Escudo portugais</translation>
    </message>
    <message>
        <source>Spanish Peseta</source>
        <comment>caption</comment>
        <translation>Peseta espagnole</translation>
    </message>
    <message>
        <source>Swedish Krona</source>
        <comment>caption</comment>
        <translation>Couronne suédoise</translation>
    </message>
    <message>
        <source>Swiss Franc</source>
        <comment>caption</comment>
        <translation>Franc suisse</translation>
    </message>
    <message>
        <source>British Pound</source>
        <comment>caption</comment>
        <translation>Livre sterling</translation>
    </message>
    <message>
        <source>Japanese Yen</source>
        <comment>caption</comment>
        <translation>Yen japonais</translation>
    </message>
    <message>
        <source>US Dollar</source>
        <comment>caption</comment>
        <translation>Dollar US</translation>
    </message>
</context>
<context>
    <name>CurrencyGrid</name>
    <message>
        <source>%1 result</source>
        <translation>%1, résultat</translation>
    </message>
    <message>
        <source>%1 rate per euro</source>
        <translation>%1, taux pour un euro</translation>
    </message>
    <message>
        <source>%1 rate per US dollar</source>
        <translation>%1, taux pour un dollar US</translation>
    </message>
</context>
<context>
    <name>HelpCommand</name>
    <message>
        <source>Unable to display Help Contents. There is no Help associated with this project.</source>
        <translation>Impossible d&apos;afficher le sommaire de l&apos;aide. Aucune aide n&apos;est associée à ce programme.</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Movrant Help</source>
        <translation>Aide de Movrant</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>S&amp;ommaire</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>Le fichier d&apos;aide %1 n&apos;a pas pu être ouvert.</translation>
    </message>
</context>
<context>
    <name>InspectionAids</name>
    <message>
        <source>One US Dollar = %1 %2</source>
        <translation>Un dollar US = %1 %2</translation>
    </message>
    <message>
        <source>One EURO = %1 %2</source>
        <translation>Un EURO = %1 %2</translation>
    </message>
</context>
<context>
    <name>RateSource</name>
    <message>
        <source>ECB reference rates of %1</source>
        <translation>Taux de référence de la BCE du %1</translation>
    </message>
    <message>
        <source>(%1 days old: Tools &gt; Update Rates)</source>
        <translation>(datant de %1 jours&#xa0;: Outils &gt; Mettre à jour les taux)</translation>
    </message>
    <message>
        <source>Rates edited by hand on %1</source>
        <translation>Taux modifiés à la main le %1</translation>
    </message>
    <message>
        <source>Built-in rates</source>
        <translation>Taux intégrés</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Product</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
</context>
</TS>
